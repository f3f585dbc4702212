/*
 * Starts the built program with displays that cannot be opened and compares its whole error output
 * and exit status, then checks that the exports, help and version work without a display. Each
 * child starts from withoutDisplay(), and a case's own variables are added after that, so the
 * machine's real display cannot leak in. The "%1" in variables, arguments and expected errors
 * becomes the same path through display().
 */
#include "core/document/ProjectRecord.h"
#include "fakes/ProjectFiles.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The cases are built before any test has its folder, so they hold "%1" where the path of that
// folder belongs.
struct DisplayCase
{
    std::string name;
    std::vector<std::pair<QString, QString>> variables; // set in the child; DISPLAY and the rest are cleared
    QStringList arguments;
    QByteArray expectedError; // "%1": the display nobody serves
};

void PrintTo(const DisplayCase &c, std::ostream *out)
{
    *out << c.name;
}

// A display nobody serves: a socket path in the test's own folder, which no X server can be on.
QString unservedDisplay(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("no-server:0"));
}

class DisplayOpeningTest : public ::testing::TestWithParam<DisplayCase>
{
protected:
    // QT_QPA_PLATFORM goes too: a test run is often given "offscreen" there, and the child would
    // then need no display and never report one.
    QProcessEnvironment withoutDisplay() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        return environment;
    }
    // replace() changes the string in place, so it works on a copy. Text without "%1" comes back
    // as it was.
    QString display(const QString &value) const
    {
        return QString(value).replace(QStringLiteral("%1"), unservedDisplay(dir));
    }

    QTemporaryDir dir;
};

// Qt would abort (status 134) with a hint to reinstall; the program says what is missing instead.
TEST_P(DisplayOpeningTest, SaysWhichDisplayCannotBeOpenedAndGivesStatusOne)
{
    const DisplayCase &c = GetParam();
    QProcessEnvironment environment = withoutDisplay();
    for (const auto &[name, value] : c.variables)
        environment.insert(name, display(value));
    QStringList arguments;
    for (const QString &argument : c.arguments)
        arguments << display(argument);
    QProcess process;
    process.setProcessEnvironment(environment);
    // The folder holds no plan.kov, so the case that names one also shows that the display is
    // checked first: the error speaks of DISPLAY alone.
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(TALLOWBY_EXECUTABLE), arguments);
    ASSERT_TRUE(process.waitForFinished(30000));
    // A child ended by a signal, as by abort(), is a CrashExit, which the exit code alone would
    // not tell apart.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardError().toStdString(),
              display(QString::fromLatin1(c.expectedError)).toStdString());
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

// These two must stay above displayCases, which copies them: objects at namespace scope in one
// source are initialised in the order they are defined.
const QByteArray notSet = "tallowby: cannot open the display: DISPLAY is not set\n";
const QByteArray unserved = "tallowby: cannot open the display %1\n";

// Qt's own options win over the environment: "-platform xcb" overrides offscreen, and "-display"
// is the display named in the error though DISPLAY is unset.
const std::vector<DisplayCase> displayCases = {
    {"NoVariableAtAll", {}, {}, notSet},
    {"X11Named", {{"QT_QPA_PLATFORM", "xcb"}}, {}, notSet},
    {"X11NamedWithAnOption", {{"QT_QPA_PLATFORM", "xcb:nograb"}}, {}, notSet},
    {"X11ByQtsOwnOptionOverOffscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform", "xcb"}, notSet},
    {"WithAProjectToOpen", {}, {"plan.kov"}, notSet},
    {"DisplayNobodyServes", {{"DISPLAY", "%1"}}, {}, unserved},
    {"DisplayNobodyServesWithX11Named", {{"DISPLAY", "%1"}, {"QT_QPA_PLATFORM", "xcb"}}, {}, unserved},
    {"DisplayNobodyServesByQtsOwnOption", {}, {"-display", "%1"}, unserved},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Starts, DisplayOpeningTest, ::testing::ValuesIn(displayCases),
                         [](const auto &test) { return test.param.name; });

// The exports make no window, so they need no display even with every variable cleared.
TEST_F(DisplayOpeningTest, ExportsNeedNoDisplay)
{
    const QString file = ProjectFiles::write(dir.filePath(QStringLiteral("plan.kov")), ProjectRecord());
    for (const QStringList &arguments : {QStringList{"--story", file}, QStringList{"--print-to", "-", file},
                                         QStringList{"--help"}, QStringList{"--version"}}) {
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        process.start(QStringLiteral(TALLOWBY_EXECUTABLE), arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0)
            << arguments.join(' ').toStdString() << ": " << process.readAllStandardError().toStdString();
        EXPECT_FALSE(process.readAllStandardOutput().isEmpty());
    }
}

} // namespace
