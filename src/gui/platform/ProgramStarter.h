#pragma once

#include <QString>
#include <QStringList>

// Starts another program in a normal window, without a shell.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    virtual bool start(const QString &program, const QStringList &arguments) = 0;
};
