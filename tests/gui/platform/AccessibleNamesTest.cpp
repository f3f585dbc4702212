#include "fakes/Controls.h"
#include "fakes/EditorCommands.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/dialogs/ButtonNamesDialog.h"
#include "gui/dialogs/HistoryDialog.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/dialogs/ListTitleDialog.h"
#include "gui/dialogs/OwnerNameDialog.h"
#include "gui/dialogs/ReviewDialog.h"
#include "gui/dialogs/WordListDialog.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/BlackboardWindow.h"
#include "gui/views/HelpWindow.h"
#include "gui/views/MessageSignWindow.h"
#include "gui/views/NewsStoryWindow.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/views/SplashWindow.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The name a screen reader reads for a control.
QString accessibleName(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

// Every control of the window's design, by its design name: Qt's own parts (viewports, the
// client area, the menu bar) are not controls of the design.
QStringList unnamedControls(QWidget &window)
{
    QStringList unnamed;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name == QLatin1String("client") ||
            name == QLatin1String("menubar"))
            continue;
        if (accessibleName(control).trimmed().isEmpty())
            unnamed << name;
    }
    return unnamed;
}

struct WindowFixture
{
    WindowFixture()
    {
        state.history.add("/tmp/one.kov");
        state.history.add("/tmp/two.kov");
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    EditorCommands commands{main, fake.platform};
};

struct WindowCase
{
    const char *name;
    std::function<QWidget *(WindowFixture &, std::unique_ptr<QWidget> &)> open;
};

std::ostream &operator<<(std::ostream &out, const WindowCase &windowCase)
{
    return out << windowCase.name;
}

template <typename Window, typename... Args> QWidget *own(std::unique_ptr<QWidget> &owner, Args &&...args)
{
    owner = std::make_unique<Window>(std::forward<Args>(args)...);
    return owner.get();
}

class AccessibleNamesTest : public ::testing::TestWithParam<WindowCase>
{
protected:
    WindowFixture fixture;
    std::unique_ptr<QWidget> owned;
};

TEST_P(AccessibleNamesTest, EveryControlHasAName)
{
    QWidget *window = GetParam().open(fixture, owned);
    ASSERT_NE(window, nullptr);
    window->show();
    EXPECT_EQ(unnamedControls(*window).join(QLatin1Char(' ')).toStdString(), "");
}

const WindowCase windows[] = {
    {"tallow",
     [](WindowFixture &f, std::unique_ptr<QWidget> &) -> QWidget * {
         // Every text view once, so that every section box and the title box are made.
         openSection(f.main, 1);
         f.main.returnToMainView();
         for (int section = 2; section <= 6; ++section) {
             openSection(f.main, section);
             f.main.returnToMainView();
         }
         control<QAction>(f.main, "menuconfidence")->trigger();
         return &f.main;
     }},
    {"Form1",
     [](WindowFixture &f, auto &owner) { return own<ButtonNamesDialog>(owner, f.main, f.fake.platform); }},
    {"Form2",
     [](WindowFixture &f, auto &owner) {
         return own<ItemListEditor>(owner, f.main, f.fake.platform, f.commands.forEditor(), 7);
     }},
    {"Form4",
     [](WindowFixture &f, auto &owner) { return own<ReviewDialog>(owner, f.main, f.fake.platform); }},
    {"Form5",
     [](WindowFixture &f, auto &owner) -> QWidget * {
         static std::unique_ptr<ItemListEditor> editor;
         editor = std::make_unique<ItemListEditor>(f.main, f.fake.platform, f.commands.forEditor(), 8);
         return own<ListTitleDialog>(owner, *editor, f.main, f.fake.platform);
     }},
    {"Form7",
     [](WindowFixture &f, auto &owner) { return own<OwnerNameDialog>(owner, f.main, f.fake.platform); }},
    {"history",
     [](WindowFixture &f, auto &owner) { return own<HistoryDialog>(owner, f.main, f.fake.platform); }},
    {"wordlist",
     [](WindowFixture &f, auto &owner) { return own<WordListDialog>(owner, f.main, f.fake.platform); }},
    {"welcome",
     [](WindowFixture &f, auto &owner) { return own<MessageSignWindow>(owner, f.state, f.fake.platform); }},
    {"Form6",
     [](WindowFixture &f, auto &owner) { return own<NewsStoryWindow>(owner, f.main, f.fake.platform); }},
    {"Form3",
     [](WindowFixture &f, auto &owner) { return own<BlackboardWindow>(owner, f.state, f.fake.platform); }},
    {"Form9",
     [](WindowFixture &, auto &owner) { return own<SplashWindow>(owner, WindowScaling(640, 480), 15.0); }},
    {"proj",
     [](WindowFixture &f, std::unique_ptr<QWidget> &) -> QWidget * {
         ProjectionGraphWindow &graph = f.main.showGraph();
         control<QAction>(graph, "menudesign")->trigger();
         return &graph;
     }},
    {"helpform",
     [](WindowFixture &f, std::unique_ptr<QWidget> &) -> QWidget * { return &f.main.showHelp(); }},
};

INSTANTIATE_TEST_SUITE_P(EveryWindow, AccessibleNamesTest, ::testing::ValuesIn(windows),
                         [](const auto &test) { return std::string(test.param.name); });

// Boxes, sliders and lists are read by what they hold, and follow a section that is renamed.
TEST(AccessibleNamesOfSections, FollowTheSectionNames)
{
    WindowFixture f;
    f.main.show();
    openSection(f.main, 2);
    EXPECT_EQ(accessibleName(control<LimitedTextBox>(f.main, "Text2")), "Plus");
    EXPECT_EQ(accessibleName(control<QScrollBar>(f.main, "HScroll2")), "Confidence for Plus");
    EXPECT_EQ(accessibleName(control<QScrollBar>(f.main, "HScroll1")), "Project rating");
    f.main.returnToMainView();
    EXPECT_EQ(accessibleName(control<QLabel>(f.main, "Label3")), "Section name");
    openSection(f.main, 1);
    EXPECT_EQ(accessibleName(control<LimitedTextBox>(f.main, "Text1")), "Idea");
    EXPECT_EQ(accessibleName(control<QScrollBar>(f.main, "HScroll2")), "Confidence for Idea");
    f.main.returnToMainView();

    ButtonNamesDialog names(f.main, f.fake.platform);
    control<EightBitLineEdit>(names, "Text1")->setText(QStringLiteral("Pl&an"));
    QTest::mouseClick(control<QPushButton>(names, "Command1"), Qt::LeftButton);
    f.main.controlReturned();
    EXPECT_EQ(accessibleName(control<LimitedTextBox>(f.main, "Text2")), "Plan");
    openSection(f.main, 2);
    EXPECT_EQ(accessibleName(control<QScrollBar>(f.main, "HScroll2")), "Confidence for Plan");

    ItemListEditor people(f.main, f.fake.platform, f.commands.forEditor(), 7);
    EXPECT_EQ(accessibleName(control<QListWidget>(people, "unsortedlist")), "People items");
    EXPECT_EQ(accessibleName(control<QScrollBar>(people, "HScroll1")), "Confidence for People");
    EXPECT_EQ(accessibleName(control<LimitedTextBox>(people, "Text1")), "Item note");
}

} // namespace
