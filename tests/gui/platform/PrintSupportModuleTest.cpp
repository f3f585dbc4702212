/*
 * Checks how PrintSupportModule::loadFrom looks for the print module in a list of folders: a
 * usable one comes back as a SystemPrinting, otherwise the result is null and the failure text
 * gives the reason.
 */
#include "gui/platform/PrintSupportModule.h"

#include "gui/platform/SystemPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Where the build put the module.
const QFileInfo built(QStringLiteral(TALLOWBY_PRINT_MODULE_FILE));

TEST(PrintSupportModuleTest, LoadsFromTheBuildAndGivesThePrinters)
{
    QString failure;
    SystemPrinting *module = PrintSupportModule::loadFrom({built.path()}, failure);
    ASSERT_NE(module, nullptr) << failure.toStdString();
    EXPECT_NE(module->printerChoice(), nullptr);
    EXPECT_NE(module->defaultPrinter(), nullptr);
}

TEST(PrintSupportModuleTest, TheFirstFolderThatHoldsItWins)
{
    const QTemporaryDir empty;
    QString failure;
    // The empty folder comes first, so this passes only if the search goes on past a folder
    // without the module.
    EXPECT_NE(PrintSupportModule::loadFrom({empty.path(), built.path()}, failure), nullptr)
        << failure.toStdString();
}

TEST(PrintSupportModuleTest, AMissingModuleIsNamed)
{
    const QTemporaryDir empty;
    QString failure;
    EXPECT_EQ(PrintSupportModule::loadFrom({empty.path()}, failure), nullptr);
    EXPECT_TRUE(failure.startsWith(empty.path())) << failure.toStdString();
}

TEST(PrintSupportModuleTest, AFileThatIsNoModuleIsNotLoaded)
{
    const QTemporaryDir folder;
    // It bears the built module's own file name, so only its contents are wrong.
    QFile fake(QDir(folder.path()).filePath(built.fileName()));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a library");
    // Closing flushes the buffered text, so the loader meets those bytes and not an empty file.
    fake.close();
    QString failure;
    EXPECT_EQ(PrintSupportModule::loadFrom({folder.path()}, failure), nullptr);
    EXPECT_FALSE(failure.isEmpty());
}

} // namespace
