/*
 * Swaps Qt's message handler for one that appends warnings to a single static list, which the test
 * then searches or joins.
 */
#pragma once

#include <QStringList>

#include <algorithm>

// The warnings the program logs while an object of this lives, kept for the test to read.
class LoggedWarnings
{
public:
    LoggedWarnings()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(keep);
    }
    // Puts back the handler found at construction, so overlapping objects must end in reverse
    // order.
    ~LoggedWarnings() { qInstallMessageHandler(m_previous); }
    LoggedWarnings(const LoggedWarnings &) = delete;
    LoggedWarnings &operator=(const LoggedWarnings &) = delete;

    bool contain(const QString &text) const
    {
        return std::any_of(lines().begin(), lines().end(),
                           [&](const QString &line) { return line.contains(text); });
    }
    QString all() const { return lines().join(QLatin1Char('\n')); }

private:
    // Static because a message handler is a plain function with no object to reach.
    static QStringList &lines()
    {
        static QStringList kept;
        return kept;
    }
    static void keep(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Messages of other types are dropped, not passed to the previous handler.
        if (type == QtWarningMsg)
            lines() << message;
    }

    QtMessageHandler m_previous = nullptr;
};
