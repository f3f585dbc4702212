/*
 * Opens the program's windows on a fake platform and asks Qt's accessibility layer what a screen
 * reader would be told about their controls. One table of windows feeds two parameterised suites:
 * the first sweeps a whole window for controls without a name, the second looks a window up by
 * name and checks one control's exact role and text. Single tests then cover what a table can't:
 * names that follow a renamed section, list entries, chart values and rich text. Each test builds
 * its own program state and main window, so a rename or a confidence set in one does not reach the
 * next.
 */
#include "gui/platform/AccessibleNames.h"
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
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The name a screen reader reads for a control.
QString accessibleName(QWidget *control)
{
    // Qt owns the interface and caches it per widget, so it is not deleted here. A widget without
    // one gives an empty name, which the sweep then treats like a missing name.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

// What has nothing to read needs no name: a separator, a panel that groups controls, a label
// that shows no text.
bool hasNothingToRead(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    // The null test has to come first, because the role is read through the same pointer. A widget
    // with no interface at all is excused too, since a reader never meets it.
    if (!face || face->role() == QAccessible::Separator || face->role() == QAccessible::Pane)
        return true;
    // Only labels are excused for being empty. A label with a picture still needs a name even when
    // its text is blank, and a nameless button or box is reported.
    auto *label = qobject_cast<QLabel *>(control);
    return label && label->pixmap().isNull() && label->text().trimmed().isEmpty();
}

// Every control of the window's design, by its design name: Qt's own parts (viewports, the
// client area, the menu bar) are not controls of the design.
QStringList unnamedControls(QWidget &window)
{
    QStringList unnamed;
    // The search is recursive and takes hidden widgets too, so a control inside a frame or one not
    // on view now is still checked.
    for (QWidget *control : window.findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name == QLatin1String("client") ||
            name == QLatin1String("menubar"))
            continue;
        // The name is tested first, so the excuse matters only for nameless controls. A separator
        // that does have a name passes here; ReadAsShownTest is what pins such names to empty.
        if (accessibleName(control).trimmed().isEmpty() && !hasNothingToRead(control))
            unnamed << name;
    }
    return unnamed;
}

// The order of the members matters: the main window is built from the state and the platform, and
// the commands from the main window, so each is declared after what it uses and destroyed before
// it.
struct WindowFixture
{
    // This body runs after the members are built, so the main window already exists when the
    // history gets its two entries. They are there before a case opens a window, so the history
    // dialog starts with something to list.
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

// A window under its design name, with the way to open it. The function returns a bare pointer; a
// window made just for the test is also put into the second argument, which stays empty when the
// main window supplies the window itself.
struct WindowCase
{
    const char *name;
    std::function<QWidget *(WindowFixture &, std::unique_ptr<QWidget> &)> open;
};

// GoogleTest finds this operator by argument lookup and prints the case by name in failure
// messages instead of dumping its bytes.
std::ostream &operator<<(std::ostream &out, const WindowCase &windowCase)
{
    return out << windowCase.name;
}

// Builds the window inside the caller's owner and hands back a plain pointer to it. The arguments
// are forwarded, so the main window and platform arrive as references. The pointer lasts only as
// long as the owner keeps the window.
template <typename Window, typename... Args> QWidget *own(std::unique_ptr<QWidget> &owner, Args &&...args)
{
    owner = std::make_unique<Window>(std::forward<Args>(args)...);
    return owner.get();
}

// The opened window is declared after the fixture and so is destroyed first, while the state,
// platform and main window it was built from still exist.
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
    // The offending names are joined into one string, so a failure lists every unnamed control of
    // the window at once.
    EXPECT_EQ(unnamedControls(*window).join(QLatin1Char(' ')).toStdString(), "");
}

// Both suites use this table. The names also end up as test name suffixes, so they must be unique
// and hold only letters, digits and underscores, and ReadCase entries refer to windows by them.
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
         // The action is triggered as a menu click would trigger it, so the main window is read in
         // the state that this leaves behind.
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
         // The main window hands out the graph by reference, so the owner stays empty and must not
         // be given this pointer.
         ProjectionGraphWindow &graph = f.main.showGraph();
         control<QAction>(graph, "menudesign")->trigger();
         return &graph;
     }},
    {"helpform",
     [](WindowFixture &f, std::unique_ptr<QWidget> &) -> QWidget * { return &f.main.showHelp(); }},
};

// The generator makes the design name the last part of the test name, as in
// EveryWindow/AccessibleNamesTest.EveryControlHasAName/tallow.
INSTANTIATE_TEST_SUITE_P(EveryWindow, AccessibleNamesTest, ::testing::ValuesIn(windows),
                         [](const auto &test) { return std::string(test.param.name); });

// Boxes, sliders and lists are read by what they hold, and follow a section that is renamed.
TEST(AccessibleNamesOfSections, FollowTheSectionNames)
{
    WindowFixture f;
    f.main.show();
    openSection(f.main, 2);
    EXPECT_EQ(accessibleName(control<LimitedTextBox>(f.main, "Text2")), "Plus");
    // HScroll2 serves whichever section is open: it reads "Confidence for Plus" here and
    // "Confidence for Idea" once section 1 is opened below. HScroll1 carries a name without a
    // section in it.
    EXPECT_EQ(accessibleName(control<QScrollBar>(f.main, "HScroll2")), "Confidence for Plus");
    EXPECT_EQ(accessibleName(control<QScrollBar>(f.main, "HScroll1")), "Project rating");
    f.main.returnToMainView();
    // Empty in the main view, and so read as nothing.
    EXPECT_EQ(accessibleName(control<QLabel>(f.main, "Label3")), "");
    openSection(f.main, 1);
    EXPECT_EQ(accessibleName(control<LimitedTextBox>(f.main, "Text1")), "Idea");
    EXPECT_EQ(accessibleName(control<QScrollBar>(f.main, "HScroll2")), "Confidence for Idea");
    f.main.returnToMainView();

    ButtonNamesDialog names(f.main, f.fake.platform);
    // No row is picked first, and the new name lands on section 2, the first entry of the dialog's
    // list. The "&" marks the access key and is not read, so "Pl&an" has to come out as "Plan".
    control<EightBitLineEdit>(names, "Text1")->setText(QStringLiteral("Pl&an"));
    QTest::mouseClick(control<QPushButton>(names, "Command1"), Qt::LeftButton);
    // The test opened the dialog itself, so it also tells the main window that control has come
    // back before reading the renamed box.
    f.main.controlReturned();
    EXPECT_EQ(accessibleName(control<LimitedTextBox>(f.main, "Text2")), "Plan");
    openSection(f.main, 2);
    EXPECT_EQ(accessibleName(control<QScrollBar>(f.main, "HScroll2")), "Confidence for Plan");

    // The editor is opened for section 7, whose name "People" goes into the list and the slider.
    // The note box is named without the section.
    ItemListEditor people(f.main, f.fake.platform, f.commands.forEditor(), 7);
    EXPECT_EQ(accessibleName(control<QListWidget>(people, "unsortedlist")), "People items");
    EXPECT_EQ(accessibleName(control<QScrollBar>(people, "HScroll1")), "Confidence for People");
    EXPECT_EQ(accessibleName(control<LimitedTextBox>(people, "Text1")), "Item note");
}

// One control as a screen reader meets it: its role and its name.
struct ReadCase
{
    const char *name;
    // Must match the name of an entry in the windows table, or the test stops at the lookup.
    const char *window;
    // The control's design name; an empty string means the window itself, as in the Splash case.
    const char *control;
    QAccessible::Role role;
    // Compared exactly, so an empty string demands that the control has no name.
    const char *readAs;
};

std::ostream &operator<<(std::ostream &out, const ReadCase &readCase)
{
    return out << readCase.name;
}

class ReadAsShownTest : public ::testing::TestWithParam<ReadCase>
{
protected:
    WindowFixture fixture;
    std::unique_ptr<QWidget> owned;
};

// Decoration is an unnamed separator, a frame an unnamed panel, an empty label has no name, and
// a caption reads as it shows: blanks collapsed, no access key's "&".
TEST_P(ReadAsShownTest, HasItsRoleAndName)
{
    const auto window =
        std::find_if(std::begin(windows), std::end(windows), [](const WindowCase &windowCase) {
            // One side is made a std::string so that the characters are compared; two plain char
            // pointers would be compared by address.
            return std::string(windowCase.name) == GetParam().window;
        });
    // The test must stop here on an unknown name, because the iterator is dereferenced next.
    ASSERT_NE(window, std::end(windows));
    QWidget *shown = window->open(fixture, owned);
    shown->show();
    QWidget *read =
        GetParam().control == std::string() ? shown : shown->findChild<QWidget *>(GetParam().control);
    ASSERT_NE(read, nullptr);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(read);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), GetParam().role);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), GetParam().readAs);
}

// A number in brackets is an index that starts at 0, so "Label1(0)" reads "Bar 1", and
// "Label13(1)" belongs to section 2 and reads "Plus bar". The cases with an empty name guard the
// other side of the sweep: decoration must stay silent, not merely be allowed to.
const ReadCase readCases[] = {
    {"CompanyBar", "tallow", "Label9", QAccessible::Separator, ""},
    {"SectionFrame", "tallow", "Frame1", QAccessible::Pane, ""},
    {"EmptyTypedWord", "tallow", "hitword", QAccessible::StaticText, ""},
    {"ReviewBlanksCollapsed", "tallow", "Label10", QAccessible::StaticText,
     "\"Productive uses for this program are unkown\" -recent product review"},
    {"ChartBar", "tallow", "Label13(1)", QAccessible::ProgressBar, "Plus bar"},
    {"NewNameBox", "Form1", "Text1", QAccessible::EditableText,
     "New name: (precede letter with & to make it a hot key)"},
    {"ReplacementTitleBox", "Form5", "Text1", QAccessible::EditableText,
     "Enter Replacement Title for Section (precede letter with & to make it the hot key)"},
    {"StoryRule", "Form6", "Label2", QAccessible::Separator, ""},
    {"StoryLine", "Form6", "Line1", QAccessible::Separator, ""},
    {"SignColourBar", "welcome", "Label4", QAccessible::Separator, ""},
    {"EmptySignLine", "welcome", "Label1", QAccessible::StaticText, ""},
    {"AxisMark", "proj", "Line2", QAccessible::Separator, ""},
    {"GraphBar", "proj", "Label1(0)", QAccessible::ProgressBar, "Bar 1"},
    {"EmptyShownTitle", "proj", "Label2", QAccessible::StaticText, ""},
    {"Splash", "Form9", "", QAccessible::Dialog, "Tallowby"},
    {"SplashTitle", "Form9", "Label1", QAccessible::StaticText, "TALLOWBY 1.2"},
    {"Blackboard", "Form3", "Picture1", QAccessible::Canvas, "Blackboard"},
};

INSTANTIATE_TEST_SUITE_P(Controls, ReadAsShownTest, ::testing::ValuesIn(readCases),
                         [](const auto &test) { return std::string(test.param.name); });

// Change Button's list shows each name as the user edits it, "&" and all; a reader hears the
// caption and the access key.
TEST(ChangeButtonList, ReadsEachCaptionWithItsAccessKey)
{
    WindowFixture f;
    ButtonNamesDialog names(f.main, f.fake.platform);
    auto *list = control<QListWidget>(names, "List1");
    // Stops on a wrong count, since the next line uses the fourth item without a null check.
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(3)->text(), "P&laces");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
    QStringList read;
    for (int row = 0; row < list->count(); ++row) {
        // The list's accessible children are taken in row order, one per item.
        QAccessibleInterface *entry = face->child(row);
        ASSERT_NE(entry, nullptr);
        // Name and description are joined so that one comparison checks both, and the order too:
        // "P&laces" gives the name "Places" and, from the letter after the "&", the description
        // "access key L".
        read << entry->text(QAccessible::Name) + QStringLiteral(" (") +
                    entry->text(QAccessible::Description) + QStringLiteral(")");
    }
    EXPECT_EQ(read.join(QStringLiteral(", ")).toStdString(),
              "Plus (access key P), Minus (access key M), Background (access key B), Places (access key L), "
              "Things (access key T)");
}

// A chart bar is read with the value it draws: the section's confidence, and the unrounded
// average on the total row.
TEST(ChartBars, AreReadWithTheValueTheyDraw)
{
    WindowFixture f;
    f.main.show();
    f.state.document.setConfidence(1, 0);
    f.state.document.setConfidence(2, 50);
    // Rows count from 0 and sections from 1, so row 0 is section 1. A bar without a value
    // interface gives -1, which can't be mistaken for the real 0 of the first row.
    const auto valueOf = [&](int row) {
        QAccessibleInterface *face =
            QAccessible::queryAccessibleInterface(control<QLabel>(f.main, "Label13", row));
        return face && face->valueInterface() ? face->valueInterface()->currentValue().toDouble() : -1.0;
    };
    EXPECT_EQ(valueOf(0), 0.0);
    EXPECT_EQ(valueOf(1), 50.0);
    EXPECT_EQ(valueOf(2), 100.0);
    // Row 8 is the total. With 0, 50 and six sections at 100 the average is 650 / 8 = 81.25; a
    // rounded value would fail here.
    EXPECT_EQ(valueOf(8), 81.25);
}

// Qt's own dialogs hold labels of rich text: they are read by their words, not their markup.
TEST(RichTextLabel, IsReadByItsWords)
{
    // No window of the program is made in this test, so it installs the names itself, before the
    // label is first asked for its interface.
    AccessibleNames::install();
    // The tags go and the three blanks collapse to one.
    QLabel label(QStringLiteral("<b>Save</b>   the <i>changes</i>?"));
    EXPECT_EQ(accessibleName(&label), "Save the changes?");
}

} // namespace
