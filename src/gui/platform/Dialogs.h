#pragma once

#include <QString>

#include <optional>

enum class MessageIcon { None, Information, Exclamation, Stop, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
// NoButton: the box was closed by Esc or its close box. It answers nothing, least of all No: a
// question that was not answered never throws work away.
enum class MessageAnswer { Ok, Yes, No, Cancel, NoButton };

struct FileDialogSettings
{
    QString initialName;
    QString defaultExtension;
    QString title;
    QString filter; // as the user sees it: "KOV|*.kov"
    bool confirmOverwrite = false;
};

// Message boxes (always titled "TALLOW"), the input box and the file dialogs.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer message(const QString &text, MessageIcon icon, MessageButtons buttons) = 0;
    // An empty text on cancel.
    virtual QString input(const QString &prompt, const QString &title, const QString &defaultText) = 0;
    // No value on cancel.
    virtual std::optional<QString> openFileName(const FileDialogSettings &settings) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogSettings &settings) = 0;
};
