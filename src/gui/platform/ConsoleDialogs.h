#pragma once

#include "gui/platform/Dialogs.h"

// For runs without windows: every message goes to standard error, and nothing is ever asked.
class ConsoleDialogs : public Dialogs
{
public:
    MessageAnswer message(const QString &text, MessageIcon icon, MessageButtons buttons) override;
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override;
    std::optional<QString> openFileName(const FileDialogSettings &settings) override;
    std::optional<QString> saveFileName(const FileDialogSettings &settings) override;
};
