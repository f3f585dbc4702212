/*
 * Notes each requested start in order without running anything, and returns a result that a test
 * can set to false to play a failed start.
 */
#pragma once

#include "gui/platform/ProgramStarter.h"

#include <vector>

class FakeProgramStarter : public ProgramStarter
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
    };

    bool start(const QString &program, const QStringList &arguments) override
    {
        starts.push_back({program, arguments});
        return result;
    }

    std::vector<Start> starts;
    bool result = true;
};
