/*
 * Gives Qt a new probe without a parent, whatever it asks for.
 */
#include "display/DisplayProbePlugin.h"

#include "display/DisplayProbe.h"

QObject *DisplayProbePlugin::create(const QString &, const QString &)
{
    return new DisplayProbe;
}
