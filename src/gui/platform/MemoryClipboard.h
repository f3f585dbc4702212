#pragma once

#include "gui/platform/Clipboard.h"

// A clipboard of the program's own, for runs that hand their text on instead of to the desktop.
class MemoryClipboard : public Clipboard
{
public:
    void setText(const QString &text) override { m_text = text; }
    QString text() override { return m_text; }

private:
    QString m_text;
};
