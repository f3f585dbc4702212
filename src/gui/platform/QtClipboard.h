#pragma once

#include "gui/platform/Clipboard.h"

// The desktop clipboard, plain text only.
class QtClipboard : public Clipboard
{
public:
    void setText(const QString &text) override;
    QString text() override;
};
