/*
 * Answers every request with a new window probe, whatever name or specification Qt passes.
 */
#include "startup/StartupProbePlugin.h"

#include "startup/ShownWindowProbe.h"

QObject *StartupProbePlugin::create(const QString &, const QString &)
{
    return new ShownWindowProbe;
}
