/*
 * Drives the main window's text tools, that is find, find next, links, the word list, the
 * clipboard and the tone-word indicator, with dialogs, program starts and clipboard replaced by
 * fakes. A test queues the dialog answers first, then triggers a menu action or sends mouse and
 * key events, and compares the recorded messages, starts and selections. The parameterized part at
 * the end covers a match in the view already open. It takes down the state of the controls and a
 * picture of the window, leaves and reopens the view at the same selection, and expects both to be
 * equal.
 */
#include "core/document/DefaultTexts.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/dialogs/WordListDialog.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each test gets a window, state and fake platform of its own, so a pending search or an unused
// answer cannot reach the next test.
class TextToolsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void setText(int section, const std::string &text) { showSectionFileText(window, section, text); }
    QString selection(int section) { return sectionBox(window, section)->textCursor().selectedText(); }

    // Hands each item-list editor that a command opens to the next inspector, once it is active
    // and so showing its item; the last one must close it.
    void whenEditorsOpen(std::vector<std::function<void(ItemListEditor &)>> inspectors)
    {
        // A child of the window, so the timer goes when the window does. Call this before the
        // command that opens an editor: the inspectors run from the event loop while that command
        // is still going on.
        auto *poll = new QTimer(&window);
        // Shared because the handler outlives this function and holds its captures as constants;
        // the count behind the pointer can still go up.
        auto next = std::make_shared<std::size_t>(0);
        // The main window keeps its editor between openings: each showing is another opening, and
        // each is closed before the next can come.
        QObject::connect(poll, &QTimer::timeout, poll, [=] {
            auto *editor = qobject_cast<ItemListEditor *>(QApplication::activeModalWidget());
            if (!editor || !editor->isActiveWindow() || *next >= inspectors.size())
                return;
            inspectors[(*next)++](*editor);
            // The inspector's own command may already have hidden the editor. One that is still up
            // is closed here, so that the command which opened it can go on.
            if (editor->isVisible())
                editor->close();
        });
        poll->start(10);
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};

TEST_F(TextToolsWindowTest, FindRunsThroughTheSectionsIntoAnItemNoteAndOn)
{
    setText(2, "a plan, a PLAN");
    state.document.record().itemcount[0] = 2;
    state.document.record().itemname[0][1] = "second";
    // Two hits for plan: inside planning at 4, and the last word at 24. Part of a longer word
    // counts as a match. The note belongs to the second item, index 1, and the first item is given
    // no text.
    state.document.record().itemtext[0][1] = "the planning of it, the plan";
    // The blanks around the word are dropped and case does not matter: this input finds plan at 2
    // and then PLAN.
    fake.dialogs.inputAnswers = {"  Plan "};

    control<QAction>(window, "menufind")->trigger();
    EXPECT_EQ(fake.dialogs.inputRequests.at(0).prompt, "Find");
    EXPECT_TRUE(control<LimitedTextBox>(window, "Text2")->isVisible());
    EXPECT_EQ(selection(2), "plan");
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->fileSelectionStart(), 2);

    control<QAction>(window, "menufindnext")->trigger();
    EXPECT_EQ(selection(2), "PLAN");

    int shown = 0;
    // Set up before the trigger below, which opens both editors: the first inspector's Find Next
    // leads to the second opening, and shown is already 2 when that one trigger returns.
    whenEditorsOpen({[&](ItemListEditor &editor) {
                         ++shown;
                         EXPECT_EQ(control<QLabel>(editor, "Label1")->text(), "second");
                         EXPECT_EQ(control<LimitedTextBox>(editor, "Text1")->textCursor().selectedText(),
                                   "plan");
                         EXPECT_EQ(control<LimitedTextBox>(editor, "Text1")->fileSelectionStart(), 4);
                         // Find Next from the editor goes on behind the hit, through the main window.
                         control<QAction>(editor, "menufindnext")->trigger();
                     },
                     [&](ItemListEditor &editor) {
                         ++shown;
                         EXPECT_EQ(control<LimitedTextBox>(editor, "Text1")->fileSelectionStart(), 24);
                     }});
    control<QAction>(window, "menufindnext")->trigger();
    EXPECT_EQ(shown, 2);

    control<QAction>(window, "menufindnext")->trigger();
    ASSERT_FALSE(fake.dialogs.messages.empty());
    EXPECT_EQ(fake.dialogs.messages.back().text, "No more were found");
    EXPECT_EQ(fake.dialogs.messages.back().icon, MessageIcon::Information);
    EXPECT_EQ(fake.dialogs.messages.back().buttons, MessageButtons::Ok);
    // Running out of matches ends the search. Its text is emptied, so a further Find Next asks for
    // a new Find instead of starting over.
    EXPECT_EQ(state.search.text, "");
    control<QAction>(window, "menufindnext")->trigger();
    EXPECT_EQ(fake.dialogs.messages.back().text, "Do Findfirst first");
    EXPECT_EQ(fake.dialogs.messages.back().icon, MessageIcon::Exclamation);
}

TEST_F(TextToolsWindowTest, TypingEndsAPendingSearch)
{
    setText(2, "aaaa");
    fake.dialogs.inputAnswers = {"aa"};
    control<QAction>(window, "menufind")->trigger();
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->fileSelectionStart(), 0);
    // After the x at least two letters a remain next to each other, so there is still something to
    // find. The refusal that follows therefore comes from the typing and not from a lack of
    // matches.
    QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), "x");
    control<QAction>(window, "menufindnext")->trigger();
    EXPECT_EQ(fake.dialogs.messages.back().text, "Do Findfirst first");
}

TEST_F(TextToolsWindowTest, DoubleClickedWordIsOfferedAndFound)
{
    setText(3, "a budget here");
    setText(2, "check the \"Budget\", then");
    openSection(window, 2);
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    // Character 12 is the u of Budget, which starts at 11 behind the quotation mark. The quotes
    // and the comma are not part of the word, and the question shows it in small letters.
    doubleClickAt(control<LimitedTextBox>(window, "Text2"), 12);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "search text for \"budget\"?   (Then use Findnext)");
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::None);
    EXPECT_TRUE(control<LimitedTextBox>(window, "Text2")->isVisible());
    // The search begins with the sections in order, so the hit in section 2 comes before the one
    // in section 3, and it is the clicked word itself.
    EXPECT_EQ(selection(2), "Budget");
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->fileSelectionStart(), 11);
}

TEST_F(TextToolsWindowTest, RunLinkStartsOneProgramWithoutAShell)
{
    setText(2, "go run:prog;rm(-rf) now");
    openSection(window, 2);
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    // Makes the start fail, which brings the second message. The window then stays up, and the
    // link is no longer selected.
    fake.starter.result = false;
    doubleClickAt(control<LimitedTextBox>(window, "Text2"), 5);
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Run this Program: prog;rm -rf");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::YesNoCancel);
    ASSERT_EQ(fake.starter.starts.size(), 1u);
    // The semicolon stays in the program's name and the text in brackets becomes an argument. A
    // shell would have split this into two commands.
    EXPECT_EQ(fake.starter.starts[0].program, "prog;rm");
    EXPECT_EQ(fake.starter.starts[0].arguments, QStringList({"-rf"}));
    EXPECT_EQ(fake.dialogs.messages[1].text, "could not run program");
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(control<LimitedTextBox>(window, "Text2")->textCursor().selectedText().isEmpty());
}

// A link to a file that is not there is not offered: the user is told, and nothing is asked.
TEST_F(TextToolsWindowTest, LinkToAMissingFileIsNotAskedAbout)
{
    setText(2, "see link:/nonexistent/plan.kov now");
    openSection(window, 2);
    // Queued although no question is expected. If one were asked, it would be answered with Yes
    // and show up in the message count or the file name.
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    doubleClickAt(control<LimitedTextBox>(window, "Text2"), 6);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Link Not Found");
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(state.document.fileName(), DefaultTexts::untitled);
}

TEST_F(TextToolsWindowTest, RunQuestionShowsALongCommandWholeAndInItsCase)
{
    // The path has 11 + 880 + 5 = 896 characters and mixes capitals with small letters. The
    // question must neither cut it nor change its case, unlike the word question, which lowers the
    // word.
    const std::string program = "/opt/Tools/" + std::string(880, 'x') + "/Edit";
    setText(2, "go run:" + program + "(Plan.TXT) now");
    openSection(window, 2);
    fake.dialogs.messageAnswers = {MessageAnswer::Yes};
    doubleClickAt(control<LimitedTextBox>(window, "Text2"), 5);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text,
              QString::fromStdString("Run this Program: " + program + " Plan.TXT"));
    ASSERT_EQ(fake.starter.starts.size(), 1u);
    EXPECT_EQ(fake.starter.starts[0].program, QString::fromStdString(program));
    EXPECT_EQ(fake.starter.starts[0].arguments, QStringList({"Plan.TXT"}));
}

TEST_F(TextToolsWindowTest, RunLinkWithANulIsAWordSearch)
{
    // The NUL would end the program's name: the question would show a second half that never runs.
    setText(2, std::string("go run:ls\0-l now", 16));
    openSection(window, 2);
    fake.dialogs.messageAnswers = {MessageAnswer::No};
    doubleClickAt(control<LimitedTextBox>(window, "Text2"), 5);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    // Both strings hold a NUL, so their lengths are given: 16 for the section text and 50 for this
    // question. Without a length the literal would end at the NUL. The 50 must be counted again
    // when the wording changes.
    EXPECT_EQ(fake.dialogs.messages[0].text,
              QString::fromUtf16(u"search text for \"run:ls\u0000-l\"?   (Then use Findnext)", 50));
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(fake.starter.starts.empty());
}

TEST_F(TextToolsWindowTest, WordListFindsTheChosenWord)
{
    setText(1, "Plan, plan and PLAN 2024!");
    setText(4, "the planning");
    WordListDialog words(window, fake.platform);
    words.show();
    QApplication::processEvents();
    // Plan, plan and PLAN make one entry in small letters, while and and the are left out. The
    // digits of 2024 sort before the letters, and words from sections 1 and 4 share the list.
    ASSERT_EQ(control<QListWidget>(words, "List1")->count(), 3);
    EXPECT_EQ(control<QListWidget>(words, "List1")->item(0)->text(), "2024");
    EXPECT_EQ(control<QListWidget>(words, "List1")->item(1)->text(), "plan");
    EXPECT_EQ(control<QListWidget>(words, "List1")->item(2)->text(), "planning");
    EXPECT_EQ(control<QLabel>(words, "Label3")->text(), " 3");

    // Pressed with no row chosen, this gives a message. The second press, after row 1 is set, is
    // the one that starts the search for plan.
    QTest::mouseClick(control<QPushButton>(words, "Command2"), Qt::LeftButton);
    EXPECT_EQ(fake.dialogs.messages.back().text, "Select word in list");
    control<QListWidget>(words, "List1")->setCurrentRow(1);
    QTest::mouseClick(control<QPushButton>(words, "Command2"), Qt::LeftButton);
    // The test hands control back to the main window itself before it looks at the view. The
    // capital in the selected Plan shows that the list's small-letter entry matches without regard
    // to case.
    window.controlReturned();
    EXPECT_TRUE(control<LimitedTextBox>(window, "Text1")->isVisible());
    EXPECT_EQ(selection(1), "Plan");
}

TEST_F(TextToolsWindowTest, PasteGoesInFrontOfTheSelectionAndMarksChanged)
{
    setText(2, "xyz");
    openSection(window, 2);
    // Selects the y. The pasted text goes in before it and the y stays, where an ordinary paste
    // would replace it.
    control<LimitedTextBox>(window, "Text2")->selectFileRange(1, 1);
    fake.clipboard.contents = "a\tb";
    control<QAction>(window, "menupaste")->trigger();
    EXPECT_EQ(control<LimitedTextBox>(window, "Text2")->toPlainText(), "xa        byz");
    EXPECT_TRUE(state.document.isChanged());

    // The whole text is 13 characters: x and a, eight blanks in place of the tab, then b, y and z.
    // The copy therefore returns blanks and no tab.
    control<LimitedTextBox>(window, "Text2")->selectFileRange(0, 13);
    control<QAction>(window, "menucopy")->trigger();
    EXPECT_EQ(fake.clipboard.contents, "xa        byz");
}

TEST_F(TextToolsWindowTest, ToneWordsLightTheIndicator)
{
    openSection(window, 2);
    QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), "I hope so");
    EXPECT_TRUE(control<QLabel>(window, "hitword")->isVisible());
    EXPECT_EQ(control<QLabel>(window, "hitword")->text(), "hope");
    EXPECT_EQ(control<QLabel>(window, "hitword")->palette().color(QPalette::Window), QColor(0, 128, 0));
    // The newest tone word takes over the label and its colour. This one is shown with the blank
    // typed behind it, which is why the expected text ends in a blank.
    QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), " not ");
    EXPECT_EQ(control<QLabel>(window, "hitword")->text(), "not ");
    EXPECT_EQ(control<QLabel>(window, "hitword")->palette().color(QPalette::Window), QColor(128, 0, 0));
    window.returnToMainView();
    EXPECT_FALSE(control<QLabel>(window, "hitword")->isVisible());
}

// A match in the text view already open is shown without leaving the view: the window must look
// and stand as if it had returned to the main view and opened the section again.
struct InPlaceCase
{
    std::string name;
    int section;
    // Leaves the view of the section open, and the search where the last step goes on.
    std::function<void(MainWindow &, FakePlatform &)> prepare;
    // The object name of the menu action that makes the step under test, after prepare has run.
    const char *command;
};

std::string inPlaceName(const ::testing::TestParamInfo<InPlaceCase> &info)
{
    return info.param.name;
}

// Gives a failure the case's name. The struct holds a std::function, which GoogleTest has no
// readable form for.
void PrintTo(const InPlaceCase &step, std::ostream *out)
{
    *out << step.name;
}

// What the window shows and where its focus is, a line for each control.
std::string standing(const MainWindow &window)
{
    QStringList lines;
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        // The control's own text and value are filled in last and by one call, so a percent sign
        // followed by a digit in them is not taken for a marker. A control without such a property
        // gives an empty field.
        QString line = QStringLiteral("%1 %2 shown %3 at %4,%5 %6x%7 focus %8 text %9 value %10")
                           .arg(QLatin1String(child->metaObject()->className()), child->objectName())
                           .arg(child->isVisibleTo(&window))
                           .arg(child->x())
                           .arg(child->y())
                           .arg(child->width())
                           .arg(child->height())
                           .arg(child->hasFocus())
                           .arg(child->property("text").toString(), child->property("value").toString());
        if (const auto *box = qobject_cast<const LimitedTextBox *>(child))
            line += QStringLiteral(" selected %1+%2 scrolled %3")
                        .arg(box->fileSelectionStart())
                        .arg(box->fileSelectionLength())
                        .arg(box->verticalScrollBar()->value());
        lines << line;
    }
    return lines.join(QLatin1Char('\n')).toStdString();
}

// The base fixture is already a ::testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class FindInPlaceTest : public TextToolsWindowTest, public ::testing::WithParamInterface<InPlaceCase>
{
};

TEST_P(FindInPlaceTest, LooksAsLeavingAndOpeningTheViewAgain)
{
    const InPlaceCase &step = GetParam();
    step.prepare(window, fake);
    ASSERT_TRUE(sectionBox(window, step.section)->isVisible());
    control<QAction>(window, step.command)->trigger();
    QApplication::processEvents();
    const std::string inPlace = standing(window);
    const QImage inPlaceLook = window.grab().toImage();
    const LimitedTextBox *box = sectionBox(window, step.section);
    // Without a match both sides of the comparison would show an unselected text and could agree
    // for nothing.
    ASSERT_GT(box->fileSelectionLength(), 0);

    window.returnToMainView();
    // The selection is read from the box after its view has been left, so this relies on a hidden
    // box keeping its selection.
    window.showSectionText(step.section, box->fileSelectionStart(), box->fileSelectionLength());
    QApplication::processEvents();
    EXPECT_EQ(inPlace, standing(window));
    // The picture catches what the lines of standing do not list, such as colours.
    EXPECT_TRUE(inPlaceLook == window.grab().toImage());
}

// A long text, so that the match lies below the box's first page.
std::string pagesWith(const std::string &word)
{
    std::string text = word;
    for (int line = 0; line < 60; ++line)
        text += "\r\nline " + std::to_string(line);
    return text + " " + word;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindInPlaceTest,
    ::testing::Values(InPlaceCase{"FindNextInTheIdeaViewFromTheTitleBox", 1,
                                  [](MainWindow &window, FakePlatform &fake) {
                                      showSectionFileText(window, 1, pagesWith("plan"));
                                      fake.dialogs.inputAnswers = {"plan"};
                                      control<QAction>(window, "menufind")->trigger();
                                      // Moves the focus out of the text, so the step shows whether
                                      // Find Next puts it where reopening the view would.
                                      control<QWidget>(window, MainWindowNames::titleBox)->setFocus();
                                  },
                                  "menufindnext"},
                      InPlaceCase{"FindNextInASectionViewFromItsSlider", 3,
                                  [](MainWindow &window, FakePlatform &fake) {
                                      showSectionFileText(window, 3, pagesWith("plan"));
                                      fake.dialogs.inputAnswers = {"plan"};
                                      control<QAction>(window, "menufind")->trigger();
                                      control<QWidget>(window, MainWindowNames::confidenceSlider)->setFocus();
                                  },
                                  "menufindnext"},
                      InPlaceCase{"FindFirstInTheViewOfItsFirstMatchAfterAToneWord", 2,
                                  [](MainWindow &window, FakePlatform &fake) {
                                      openSection(window, 2);
                                      QTest::keyClicks(control<LimitedTextBox>(window, "Text2"),
                                                       "I hope to plan");
                                      // hope has lit the indicator, and the search must leave it
                                      // as reopening the view would. Here just the answer is
                                      // queued, because Find itself is the step under test.
                                      ASSERT_TRUE(control<QLabel>(window, "hitword")->isVisible());
                                      fake.dialogs.inputAnswers = {"plan"};
                                  },
                                  "menufind"}),
    inPlaceName);

} // namespace
