#include "gui/document/Document.h"

#include "core/document/FieldText.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "gui/document/ProgramState.h"
#include "gui/document/ProjectFile.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class DocumentTest : public ::testing::Test
{
protected:
    DocumentTest()
    {
        QObject::connect(&state.document, &Document::changedChanged,
                         [this](bool changed) { flips.push_back(changed); });
    }

    ProjectRecord saved(const char *name)
    {
        const QString file = dir.filePath(QString::fromLatin1(name));
        fake.dialogs.saveAnswers = {file};
        control<QAction>(window, "menusave")->trigger();
        ProjectRecord record;
        EXPECT_TRUE(ProjectFile::read(file, record));
        return record;
    }

    QTemporaryDir dir;
    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
    std::vector<bool> flips;
};

// A window that shows whether there is unsaved work hears of it once per flip, however many
// edits there are, and never of the program filling its own boxes.
TEST_F(DocumentTest, ChangedChangedFiresOncePerFlip)
{
    state.document.record().graphtitle = "Sales";
    window.showGraph();
    EXPECT_TRUE(flips.empty()) << "the graph's boxes were filled from the document";

    control<QPushButton>(window, "Command2")->click();
    QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), "several keys");
    EXPECT_EQ(flips, std::vector<bool>{true});

    saved("plan.kov");
    EXPECT_EQ(flips, (std::vector<bool>{true, false}));
    control<QAction>(window, "menunew")->trigger();
    EXPECT_EQ(flips, (std::vector<bool>{true, false})) << "New from an unchanged document";
}

// Its close box throws away what was typed in the graph window, even before the window is gone.
TEST_F(DocumentTest, AGraphClosedByItsCloseBoxGivesNothingToASave)
{
    ProjectionGraphWindow &graph = window.showGraph();
    control<QAction>(graph, "menudesign")->trigger();
    QTest::keyClicks(control<EightBitLineEdit>(graph, "Text2"), "Lost");
    graph.close();
    EXPECT_EQ(FieldText::trimTrailingBlanks(saved("plan.kov").graphtitle), "");
}

} // namespace
