/*
 * Looks for the print plugin beside the executable, then in the folder TALLOWBY_MODULE_FOLDER
 * names relative to it. loaded() builds that list, logs a failure and keeps the outcome for the
 * life of the process; loadFrom() does the search and caches nothing itself.
 */
#include "gui/platform/PrintSupportModule.h"

#include "gui/platform/SystemPrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPluginLoader>

namespace {

Q_LOGGING_CATEGORY(printingLog, "tallowby.printing", QtWarningMsg)

} // namespace

SystemPrinting *PrintSupportModule::loaded()
{
    // A null result is kept as well, so a module installed later is not noticed until the program
    // restarts.
    static SystemPrinting *const module = [] {
        const QDir programFolder(QCoreApplication::applicationDirPath());
        QString failure;
        SystemPrinting *found = loadFrom(
            {programFolder.path(), programFolder.filePath(QStringLiteral(TALLOWBY_MODULE_FOLDER))}, failure);
        if (!found)
            qCWarning(printingLog).noquote() << "no printer can be used:" << failure;
        return found;
    }();
    return module;
}

SystemPrinting *PrintSupportModule::loadFrom(const QStringList &folders, QString &failure)
{
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(QStringLiteral(TALLOWBY_PRINT_MODULE));
        if (!QFile::exists(file)) {
            failure = file + QStringLiteral(" is missing");
            continue;
        }
        // Never unloaded: what it made may live until the program ends.
        QPluginLoader loader(file);
        if (auto *module = qobject_cast<SystemPrinting *>(loader.instance()))
            return module;
        // A later folder may still succeed with this reason left in place, so `failure` means
        // something only when null is returned.
        failure = loader.errorString();
    }
    return nullptr;
}
