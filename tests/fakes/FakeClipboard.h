/*
 * Holds the copied text in a member that tests can read or preset.
 */
#pragma once

#include "gui/platform/Clipboard.h"

class FakeClipboard : public Clipboard
{
public:
    void setText(const QString &text) override { contents = text; }
    QString text() override { return contents; }

    QString contents;
};
