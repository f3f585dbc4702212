#pragma once

#include <QGenericPlugin>

// Lets Qt load the start-up probe into any program it starts, through QT_QPA_GENERIC_PLUGINS, so
// the real program and the baseline are timed the same way without a line of either changed.
class StartupProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startupprobe.json")

public:
    QObject *create(const QString &name, const QString &spec) override;
};
