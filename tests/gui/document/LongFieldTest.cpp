/*
 * Checks that texts filling their whole field in a project file reach the screen uncut and go back
 * to disk byte for byte. A record built in code is written to a temporary file and opened through
 * the menu; then the main window, the title section and the graph are read back control by
 * control. The tests share one program state and one main window through the fixture, and the file
 * dialog's answer has to be queued before the menu action that asks for it.
 */
#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "fakes/ProjectFiles.h"
#include "fakes/ScriptedDraws.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/NewsStory.h"
#include "gui/views/NewsStoryWindow.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// A text of `width` characters that ends in no blank, so every character shows and is saved.
std::string fieldFull(int width, char first)
{
    std::string text;
    // With width 10 and first 'a' (97, and 97 % 26 = 19) this gives "tuv xyzabc". The last index
    // is exempt from the blanks because 24 % 7 == 3 would otherwise end a text of width 25 in one.
    for (int i = 0; i < width; ++i)
        text += i % 7 == 3 && i != width - 1 ? ' ' : char('a' + (first + i) % 26);
    return text;
}

// Every text of the record as long as its field, far past the boxes' typing limits where those are
// shorter (the title's 30 and the axis labels' 7).
ProjectRecord longRecord()
{
    ProjectRecord record;
    // The starting letters differ from field to field, so a label shown in its neighbour's place
    // fails the comparison.
    record.projecttitle = fieldFull(150, 'A');
    record.vertlabel = {fieldFull(10, 'a'), fieldFull(10, 'k')};
    record.horizlabel = {fieldFull(10, 'b'), fieldFull(10, 'c'), fieldFull(10, 'd')};
    record.legendlabel = {fieldFull(25, 'e'), fieldFull(25, 'f'), fieldFull(25, 'g')};
    record.graphtitle = fieldFull(40, 'h');
    return record;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LongFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void open()
    {
        // The answer is queued first because the action runs the whole dialog before trigger()
        // returns; the file name is checked right after it.
        fake.dialogs.openAnswers.push_back(path);
        control<QAction>(window, "MENUOPEN")->trigger();
        ASSERT_EQ(state.document.fileName(), path.toStdString());
    }

    // The texts every box and label shows, from the title box to the graph window in design mode.
    void expectWholeTexts()
    {
        const ProjectRecord record = longRecord();
        EXPECT_EQ(control<QLabel>(window, "ideatitle")->text().toStdString(), record.projecttitle);
        openSection(window, 1);
        EXPECT_EQ(control<EightBitLineEdit>(window, "Text7")->text().toStdString(), record.projecttitle);
        window.returnToMainView();

        control<QAction>(window, "menuprojs")->trigger();
        ProjectionGraphWindow *graph = window.graphWindow();
        ASSERT_NE(graph, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(graph));
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(control<QLabel>(*graph, "Labelvert", i)->text().toStdString(), record.vertlabel[i])
                << i;
        // The labels have to be read before this switch and the boxes after it, since design mode
        // is where the texts are edited.
        control<QAction>(*graph, "menudesign")->trigger();
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(control<EightBitLineEdit>(*graph, "Textvert", i)->text().toStdString(),
                      record.vertlabel[i])
                << i;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(control<EightBitLineEdit>(*graph, "Text1", i)->text().toStdString(),
                      record.horizlabel[i])
                << i;
            EXPECT_EQ(control<EightBitLineEdit>(*graph, "graphlabel", i)->text().toStdString(),
                      record.legendlabel[i])
                << i;
        }
        EXPECT_EQ(control<EightBitLineEdit>(*graph, "Text2")->text().toStdString(), record.graphtitle);
        // The graph's Exit writes its texts into the record.
        control<QAction>(*graph, "menuexit")->trigger();
    }

    // The order of these members matters: path is built from dir, and window refers to state and
    // fake, so it has to be constructed after them and destroyed before them.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("long.kov"));
    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};

TEST_F(LongFieldTest, TextsLongerThanTheTypingLimitsSurviveOpenTheGraphSaveAndReopen)
{
    ProjectFiles::write(path, longRecord());
    const QByteArray written = fileBytes(path);
    open();
    expectWholeTexts();
    // Saving straight after the graph has written its texts back shows that a control which cut
    // its text would also change the file.
    control<QAction>(window, "menusave")->trigger();
    EXPECT_EQ(fileBytes(path), written);

    control<QAction>(window, "menunew")->trigger();
    open();
    expectWholeTexts();
}

TEST_F(LongFieldTest, StoryNamesTheWholeTitleInItsPerformanceSentence)
{
    ProjectFiles::write(path, longRecord());
    open();
    NewsStory::prepareBylineCopy(state);
    NewsStoryWindow story(window, fake.platform, scriptedDraws({0, 0, 0}));
    // The blank after the title makes the match fail if the sentence drops even the last character
    // of the 150.
    EXPECT_TRUE(control<QLabel>(story, "Label1")
                    ->text()
                    .contains(QString::fromStdString(" of " + longRecord().projecttitle + " ")))
        << control<QLabel>(story, "Label1")->text().toStdString();
}

} // namespace
