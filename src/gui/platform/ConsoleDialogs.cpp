/*
 * Answers each dialog call at once, without waiting for a user: messages are printed on one line,
 * and the input and file calls return what stands for a cancelled dialog.
 */
#include "gui/platform/ConsoleDialogs.h"

#include <cstdio>

MessageAnswer ConsoleDialogs::message(const QString &text, MessageIcon, MessageButtons buttons)
{
    std::fprintf(stderr, "tallowby: %s\n",
                 qUtf8Printable(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
    // YesNoCancel is answered No as well, not Cancel.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

QString ConsoleDialogs::input(const QString &, const QString &, const QString &)
{
    return QString();
}

std::optional<QString> ConsoleDialogs::openFileName(const FileDialogSettings &)
{
    return std::nullopt;
}

std::optional<QString> ConsoleDialogs::saveFileName(const FileDialogSettings &)
{
    return std::nullopt;
}
