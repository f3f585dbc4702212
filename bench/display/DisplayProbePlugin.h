#pragma once

#include <QGenericPlugin>

// Lets Qt load the display probe into the program and the baseline alike, through
// QT_QPA_GENERIC_PLUGINS, so both are driven the same way without a line of either changed.
class DisplayProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "displayprobe.json")

public:
    QObject *create(const QString &name, const QString &spec) override;
};
