#pragma once

#include <QString>
#include <QStringList>

class SystemPrinting;

// Finds and loads the print-support module, once, the first time something asks for it.
namespace PrintSupportModule {

// From the program's own folder (the build) or, installed, from the program's library folder;
// null when neither holds a module that loads, which is logged.
SystemPrinting *loaded();
// The module from the first of these folders that holds one that loads; null and the reason when
// none does.
SystemPrinting *loadFrom(const QStringList &folders, QString &failure);

} // namespace PrintSupportModule
