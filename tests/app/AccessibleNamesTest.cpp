/*
 * Opens the program's windows on a fake platform and checks that their controls give a screen
 * reader a name to read. A table pairs a window's name with a function that opens it; the
 * parameterised test runs that function, shows the window and lists the controls left without a
 * name. A second test follows the names themselves while views change and a section is renamed.
 * Both tests take their state, platform and main window from WindowFixture.
 */
#include "app/ProgramState.h"
#include "dialogs/Form1.h"
#include "dialogs/Form2.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "dialogs/Form7.h"
#include "dialogs/history.h"
#include "fakes/FakePlatform.h"
#include "mainwindow/tallow.h"
#include "platform/EightBitLineEdit.h"
#include "platform/LimitedTextBox.h"
#include "texttools/wordlist.h"
#include "views/Form3.h"
#include "views/Form6.h"
#include "views/Form9.h"
#include "views/helpform.h"
#include "views/proj.h"
#include "views/welcome.h"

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
    // A control without an accessible interface gives an empty name, so unnamedControls() reports
    // it like one that was never named.
    return face ? face->text(QAccessible::Name) : QString();
}

// Every control of the window's design, by its design name: Qt's own parts (viewports, the
// client area, the menu bar) are not controls of the design.
QStringList unnamedControls(QWidget &window)
{
    QStringList unnamed;
    // The search goes through children at any depth but leaves out the window itself.
    for (QWidget *control : window.findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name == QLatin1String("client") ||
            name == QLatin1String("menubar"))
            continue;
        // Trimmed, so a name made of spaces counts as missing.
        if (accessibleName(control).trimmed().isEmpty())
            unnamed << name;
    }
    return unnamed;
}

// The main window is built from the state and the platform, so it is declared last: it is made
// after them and destroyed before them.
struct WindowFixture
{
    WindowFixture()
    {
        // The members exist before this body runs, so the main window is already built when the
        // two names enter the history.
        state.history.add("/tmp/one.kov");
        state.history.add("/tmp/two.kov");
    }
    ~WindowFixture()
    {
        // These two windows are reached through static functions and owned by no test. They are
        // unloaded here, before the members go, because they were opened with the main window and
        // the platform.
        proj::unload();
        helpform::unload();
    }

    ProgramState state;
    FakePlatform fake;
    tallow main{state, fake.platform};
};

// One window to check. open returns the window; it fills the owner only when it made the window
// for this test, and leaves it empty for the main window, proj and helpform, which are kept
// elsewhere.
struct WindowCase
{
    const char *name;
    std::function<QWidget *(WindowFixture &, std::unique_ptr<QWidget> &)> open;
};

// GoogleTest prints a failing parameter with this operator, so the message shows the window's name
// rather than raw bytes.
std::ostream &operator<<(std::ostream &out, const WindowCase &windowCase)
{
    return out << windowCase.name;
}

// Makes a window that the owner keeps and returns a plain pointer to it, valid as long as the
// owner holds it.
template <typename Window, typename... Args> QWidget *own(std::unique_ptr<QWidget> &owner, Args &&...args)
{
    owner = std::make_unique<Window>(std::forward<Args>(args)...);
    return owner.get();
}

// owned is declared after fixture and so destroyed first: a window must go before the main window
// and platform it was given.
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
    // Joined into one string and compared with the empty one, so a failure names the controls at
    // fault.
    EXPECT_EQ(unnamedControls(*window).join(QLatin1Char(' ')).toStdString(), "");
}

const WindowCase windows[] = {
    {"tallow",
     [](WindowFixture &f, std::unique_ptr<QWidget> &) -> QWidget * {
         // Every text view once, so that every section box and the title box are made.
         f.main.openIdeaView();
         f.main.returnToMainView();
         for (int section = 2; section <= 6; ++section) {
             f.main.openSectionView(section);
             f.main.returnToMainView();
         }
         f.main.switchChart();
         return &f.main;
     }},
    {"Form1", [](WindowFixture &f, auto &owner) { return own<Form1>(owner, f.main, f.fake.platform); }},
    {"Form2", [](WindowFixture &f, auto &owner) { return own<Form2>(owner, f.main, f.fake.platform, 7); }},
    {"Form4", [](WindowFixture &f, auto &owner) { return own<Form4>(owner, f.main, f.fake.platform); }},
    {"Form5",
     [](WindowFixture &f, auto &owner) -> QWidget * {
         static std::unique_ptr<Form2> editor;
         editor = std::make_unique<Form2>(f.main, f.fake.platform, 8);
         return own<Form5>(owner, *editor, f.main, f.fake.platform);
     }},
    {"Form7", [](WindowFixture &f, auto &owner) { return own<Form7>(owner, f.main, f.fake.platform); }},
    {"history", [](WindowFixture &f, auto &owner) { return own<history>(owner, f.main, f.fake.platform); }},
    {"wordlist", [](WindowFixture &f, auto &owner) { return own<wordlist>(owner, f.main, f.fake.platform); }},
    {"welcome", [](WindowFixture &f, auto &owner) { return own<welcome>(owner, f.state, f.fake.platform); }},
    {"Form6", [](WindowFixture &f, auto &owner) { return own<Form6>(owner, f.main, f.fake.platform); }},
    {"Form3", [](WindowFixture &f, auto &owner) { return own<Form3>(owner, f.state, f.fake.platform); }},
    {"Form9", [](WindowFixture &, auto &owner) { return own<Form9>(owner, WindowScaling(640, 480), 15.0); }},
    {"proj",
     [](WindowFixture &f, std::unique_ptr<QWidget> &) -> QWidget * {
         proj &graph = proj::showFor(f.main, f.fake.platform);
         graph.menudesign->trigger();
         return &graph;
     }},
    {"helpform",
     [](WindowFixture &f, std::unique_ptr<QWidget> &) -> QWidget * {
         return &helpform::showHelp(f.main, f.fake.platform);
     }},
};

// The window's name becomes the end of the test's name, so it must be unique in the table and hold
// only characters GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryWindow, AccessibleNamesTest, ::testing::ValuesIn(windows),
                         [](const auto &info) { return std::string(info.param.name); });

// Boxes, sliders and lists are read by what they hold, and follow a section that is renamed.
TEST(AccessibleNamesOfSections, FollowTheSectionNames)
{
    WindowFixture f;
    f.main.openSectionView(2);
    EXPECT_EQ(accessibleName(f.main.Text2), "Plus");
    EXPECT_EQ(accessibleName(f.main.HScroll2), "Confidence for Plus");
    EXPECT_EQ(accessibleName(f.main.HScroll1), "Project rating");
    f.main.returnToMainView();
    EXPECT_EQ(accessibleName(f.main.Label3), "Section name");
    f.main.openIdeaView();
    EXPECT_EQ(accessibleName(f.main.Text1), "Idea");
    // The same slider was "Confidence for Plus" above: it serves whichever view is open, so its
    // name has to change with the view.
    EXPECT_EQ(accessibleName(f.main.HScroll2), "Confidence for Idea");
    f.main.returnToMainView();

    Form1 names(f.main, f.fake.platform);
    // The ampersand is typed into the name but must not be read out: "Pl&an" is expected as "Plan"
    // below.
    names.Text1->setText(QStringLiteral("Pl&an"));
    QTest::mouseClick(names.Command1, Qt::LeftButton);
    // Called by hand, so the check does not depend on a window system activating the main window
    // once the names are changed.
    f.main.activationHandling();
    EXPECT_EQ(accessibleName(f.main.Text2), "Plan");
    f.main.openSectionView(2);
    EXPECT_EQ(accessibleName(f.main.HScroll2), "Confidence for Plan");

    Form2 people(f.main, f.fake.platform, 7);
    EXPECT_EQ(accessibleName(people.unsortedlist), "People items");
    EXPECT_EQ(accessibleName(people.HScroll1), "Confidence for People");
    EXPECT_EQ(accessibleName(people.Text1), "Item note");
}

} // namespace
