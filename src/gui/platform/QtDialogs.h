/*
 * Declares the Qt version of the program's dialogs, in which both file dialogs share one private
 * routine.
 */
#pragma once

#include "gui/platform/Dialogs.h"

class QFileDialog;

// The real boxes, each shown modally over whichever window is active.
class QtDialogs : public Dialogs
{
public:
    MessageAnswer message(const QString &text, MessageIcon icon, MessageButtons buttons) override;
    // Cancelling returns a null string, for which isEmpty() is true as well.
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override;
    std::optional<QString> openFileName(const FileDialogSettings &settings) override;
    std::optional<QString> saveFileName(const FileDialogSettings &settings) override;

private:
    // Asked about the name with its default extension added; a No makes saveFileName() show its
    // dialog again.
    static bool replaceConfirmed(const QFileDialog &dialog, const QString &fileName);
    static std::optional<QString> runFileDialog(QFileDialog &dialog, const FileDialogSettings &settings);
};
