#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// QProcess hands its arguments over as UTF-8, so a name that is not UTF-8 cannot be given through
// it. A shell can: it runs `program` with `arguments` and then `raw`, byte for byte.
struct RawArgument
{
    static QString shell() { return QStringLiteral("/bin/sh"); }

    static QStringList shellArguments(const QString &program, const QStringList &arguments,
                                      const QByteArray &raw)
    {
        QString octal;
        for (const char byte : raw)
            octal +=
                QStringLiteral("\\%1").arg(unsigned(static_cast<unsigned char>(byte)), 3, 8, QChar(u'0'));
        return QStringList{QStringLiteral("-c"),
                           QStringLiteral("exec \"$0\" \"$@\" \"$(printf '%1')\"").arg(octal), program} +
               arguments;
    }
};
