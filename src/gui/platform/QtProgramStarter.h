#pragma once

#include "gui/platform/ProgramStarter.h"

class QtProgramStarter : public ProgramStarter
{
public:
    // The program runs on its own, outliving this one if need be.
    bool start(const QString &program, const QStringList &arguments) override;
};
