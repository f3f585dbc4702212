/*
 * Checks where UserFiles places the colour file and the board file, by pointing HOME and the XDG
 * variables at a temporary folder and comparing whole paths. Variable objects change the
 * environment and restore it as they go out of scope, so later tests see the old values.
 */
#include "gui/platform/UserFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sets a variable for one test and puts it back after.
class Variable
{
public:
    // A null value removes the variable, which differs from setting it to empty text.
    Variable(const char *name, const QByteArray *value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~Variable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char *m_name;
    // qgetenv() gives an empty array both for an unset and for an empty variable, so being set is
    // remembered separately.
    bool m_had;
    QByteArray m_old;
};

// Where a Linux user looks for a program's settings and data, whatever folder it started in.
TEST(UserFilesTest, SettingsInTheConfigurationFolderAndTheBoardInTheDataFolder)
{
    const QString previousName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Tallowby"));
    QTemporaryDir home;
    const QByteArray homePath = home.path().toUtf8();
    const Variable homeVariable("HOME", &homePath);
    {
        // With both variables unset the standard folders below HOME apply. The block ends before
        // they are set to another folder.
        const Variable config("XDG_CONFIG_HOME", nullptr);
        const Variable data("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(UserFiles::colourFile(), home.path() + "/.config/Tallowby/color.dat");
        EXPECT_EQ(UserFiles::boardFile(), home.path() + "/.local/share/Tallowby/black.bmp");
    }
    const QByteArray elsewhere = homePath + "/elsewhere";
    const Variable config("XDG_CONFIG_HOME", &elsewhere);
    const Variable data("XDG_DATA_HOME", &elsewhere);
    EXPECT_EQ(UserFiles::colourFile(), home.path() + "/elsewhere/Tallowby/color.dat");
    EXPECT_EQ(UserFiles::boardFile(), home.path() + "/elsewhere/Tallowby/black.bmp");
    // Creates the program's folder and the "elsewhere" above it, neither of which existed.
    EXPECT_TRUE(UserFiles::makeFolderFor(UserFiles::boardFile()));
    EXPECT_TRUE(QFileInfo(home.path() + "/elsewhere/Tallowby").isDir());
    QCoreApplication::setApplicationName(previousName);
}

} // namespace
