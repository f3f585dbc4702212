/*
 * Feeds the program a named pipe where a project file is expected, once for each way a name can
 * reach Open and once as the target of Save. The fixture first opens a good file, so a refusal can
 * be told from a change: company, file name and typed text must stay as they were. The routes are
 * plain functions in a table, and the parameterized test runs the same checks after whichever one
 * it is given.
 */
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "fakes/NamedPipe.h"
#include "fakes/ProjectFiles.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One way a file name reaches Open.
struct Route
{
    const char *name;
    // Gets the dialogs as well as the window because some routes must queue an answer before they
    // act.
    std::function<void(MainWindow &, FakeDialogs &, const QString &)> open;
};

void doubleClickLink(MainWindow &window, FakeDialogs &dialogs, const QString &path)
{
    openSection(window, 2);
    sectionBox(window, 2)->setFileText(("see link:" + path + " now").toStdString());
    dialogs.messageAnswers.push_back(MessageAnswer::Yes);
    LimitedTextBox *box = control<LimitedTextBox>(window, "Text2");
    // Position 6 lies before the "n" of "see link:", four characters for "see " and two for "li",
    // so the double click lands inside the link and not on the words around it.
    QTextCursor cursor(box->document());
    cursor.setPosition(6);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, box->cursorRect(cursor).center());
}

void drop(MainWindow &window, FakeDialogs &, const QString &path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The enter event goes first, as in a real drag. Both events merely point at data, which is
    // enough because sendEvent delivers them before it returns.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// GoogleTest finds this overload by the type of its argument and prints the route's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const Route &route, std::ostream *out)
{
    *out << route.name;
}

const Route routes[] = {
    {"OpenDialog",
     [](MainWindow &window, FakeDialogs &dialogs, const QString &path) {
         dialogs.openAnswers.push_back(path);
         control<QAction>(window, "MENUOPEN")->trigger();
     }},
    {"Link", doubleClickLink},
    // A start argument and a later start's hand-over both arrive here.
    {"ArgumentOrHandOver",
     [](MainWindow &window, FakeDialogs &, const QString &path) { window.openFromOutside(path); }},
    {"Drop", drop},
};

class OddProjectFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // This document is the one a refused open must leave in place.
        window.openFromOutside(ProjectFiles::withCompany(QDir(dir.path()), "open.kov", "Acme"));
        ASSERT_EQ(control<QLabel>(window, "Label8")->text(), "Acme");
    }

    QTemporaryDir dir;
    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};

class OddProjectFileRoute : public OddProjectFileTest, public ::testing::WithParamInterface<Route>
{
};

TEST_P(OddProjectFileRoute, NamedPipeIsRefusedAtOnceLikeAnInvalidFile)
{
    NamedPipe pipe(dir.filePath("x.kov").toStdString());
    ASSERT_TRUE(pipe.made());
    GetParam().open(window, fake.dialogs, dir.filePath("x.kov"));

    // Opening a pipe for reading normally blocks until a writer comes, so a route that opened it
    // before looking at its kind would freeze the window.
    EXPECT_FALSE(pipe.readerWaited());
    ASSERT_FALSE(fake.dialogs.messages.empty());
    // The last message is the one to check, since the link route has a question answered with Yes
    // before the refusal.
    EXPECT_EQ(fake.dialogs.messages.back().text, "Invalid file format");
    EXPECT_EQ(fake.dialogs.messages.back().icon, MessageIcon::Stop);
    EXPECT_EQ(control<QLabel>(window, "Label8")->text(), "Acme");
    EXPECT_EQ(state.document.fileName(), dir.filePath("open.kov").toStdString());
}

INSTANTIATE_TEST_SUITE_P(Routes, OddProjectFileRoute, ::testing::ValuesIn(routes),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(OddProjectFileTest, SaveNeverReplacesANamedPipe)
{
    NamedPipe pipe(dir.filePath("x.kov").toStdString());
    ASSERT_TRUE(pipe.made());
    // Starting a new document makes Save ask for a name, which is how the pipe's path gets in.
    control<QAction>(window, "menunew")->trigger();
    openSection(window, 2);
    QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), "work");
    fake.dialogs.saveAnswers.push_back(dir.filePath("x.kov"));
    control<QAction>(window, "menusave")->trigger();

    EXPECT_FALSE(pipe.readerWaited());
    ASSERT_FALSE(fake.dialogs.messages.empty());
    EXPECT_EQ(fake.dialogs.messages.front().text.toStdString(),
              "Could not save file by that name\r\nNot a regular file");
    struct stat status;
    ASSERT_EQ(stat(QFile::encodeName(dir.filePath("x.kov")).constData(), &status), 0);
    // A save that wrote a new file and renamed it over the path would leave a regular file here.
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    // A failed save must keep both the changed mark and the text, or the work could be lost
    // without a prompt.
    EXPECT_TRUE(state.document.isChanged());
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "work");
}

} // namespace
