/*
 * Triggers the main window's own controls and gathers the measured seconds under a figure name, so
 * that repeated rounds add samples to the same figure. The constructor writes the document file
 * and shows the window, open() loads that file, and the later actions work on what it loaded.
 * Answers for dialogs are set on the scripted platform before the action that asks for them.
 * Setting-up steps go through untimed(), which settles the window so that their events are not
 * charged to the next figure. printRows() comes after the rounds and turns the samples into rows.
 */
#include "window/WindowActions.h"

#include "fulldocument/FullDocument.h"
#include "gui/document/ProjectFile.h"
#include "gui/mainwindow/MainWindowNames.h"
#include "gui/platform/QtScreen.h"
#include "gui/printing/PrintCommand.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/widgets/LimitedTextBox.h"
#include "support/Figures.h"
#include "support/ResultRow.h"
#include "window/HistoryMemory.h"
#include "window/NoPrinter.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace {

// One frame at 120 Hz, and at worst two.
constexpr double medianLimit = 0.008;
// Both limits are in seconds, like the samples. The goal text in printRows() repeats them in
// milliseconds and must change with them.
constexpr double worstLimit = 0.016;

// The scripted platform's screen, made to measure like the real one the windows are shown on.
FakePlatform &measured(FakePlatform &fake)
{
    QtScreen screen;
    fake.screen.size = screen.sizeInPixels();
    fake.screen.twips = screen.twipsPerPixel();
    return fake;
}

// A control of the main window by its design name, found before an action is timed.
template <typename Control> Control *control(const MainWindow &window, const char *designName)
{
    // Finds children at any depth. A control of another type under the same name counts as missing
    // too, and the throw keeps a null pointer from reaching the callers, which use the result
    // unchecked.
    if (auto *found = window.findChild<Control *>(QString::fromLatin1(designName)))
        return found;
    throw std::runtime_error(std::string("no control named ") + designName);
}

// Command1 for the Idea, and the buttons of sections 2 to 7.
QPushButton *sectionButton(const MainWindow &window, int section)
{
    // Section 2 is at index 0 and section 7 at index 5. A section below 1 would wrap round to a
    // huge index.
    return control<QPushButton>(window, section == 1
                                            ? MainWindowNames::ideaButton
                                            : MainWindowNames::sectionButtons[std::size_t(section - 2)]);
}

// Hands back the state it was given, so the sizes can be filled in within the constructor's
// initialiser list, before the main window receives the state.
ProgramState &sizedFor(ProgramState &state, const FakePlatform &fake)
{
    state.screenWidth = fake.screen.size.width();
    state.screenHeight = fake.screen.size.height();
    return state;
}

} // namespace

// The window's arguments use m_fake and m_state, so both must stay declared before m_window in the
// class.
WindowActions::WindowActions(const QString &directory)
    : m_window(sizedFor(m_state, measured(m_fake)), m_fake.platform),
      m_projectFile(QDir(directory).filePath(QStringLiteral("full.kov"))),
      m_pdfFile(QDir(directory).filePath(QStringLiteral("full.pdf")))
{
    if (!ProjectFile::write(m_projectFile, FullDocument::record()))
        throw std::runtime_error("could not write the full document");
    m_window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&m_window))
        throw std::runtime_error("the main window was never shown");
    // Start-up events still pending would otherwise be counted in the first timed action.
    ActionClock::settle();
}

void WindowActions::time(const std::string &figure, const std::function<void()> &action,
                         const std::string &closingFigure)
{
    const ActionClock::Timing timing = m_clock.time(action);
    // Adds to the figure of that name or appends a new one, which keeps the rows in the order
    // first timed. "back to the main view", for example, gains six samples in each round.
    const auto keep = [this](const std::string &name, double seconds) {
        auto found = std::find_if(m_figures.begin(), m_figures.end(),
                                  [&name](const auto &entry) { return entry.first == name; });
        if (found == m_figures.end())
            found = m_figures.insert(m_figures.end(), {name, Samples()});
        found->second.add(seconds);
    };
    keep(figure, timing.seconds);
    // The closing time of a modal window is dropped when the caller gave no name for it.
    if (timing.closingSeconds && !closingFigure.empty())
        keep(closingFigure, *timing.closingSeconds);
}

void WindowActions::untimed(const std::function<void()> &action)
{
    action();
    ActionClock::settle();
}

// The check is needed because Command1 has two uses: in a text view it leads back, but on the main
// view it opens the Idea.
void WindowActions::returnToMainView()
{
    if (m_window.isTextViewOpen())
        untimed([this] { control<QPushButton>(m_window, "Command1")->click(); });
}

void WindowActions::runAll()
{
    open();
    save();
    sectionViews();
    keyPresses();
    undoRedo();
    sliders();
    findNext();
    itemListEditor();
    wordList();
    newsStory();
    graphWindow();
    printToPdf();
}

void WindowActions::open()
{
    // Assigned anew in each round, so an answer left from an earlier one cannot shift the order.
    m_fake.dialogs.openAnswers = {m_projectFile};
    time("Open the full document", [this] { control<QAction>(m_window, "MENUOPEN")->trigger(); });
}

void WindowActions::save()
{
    time("Save", [this] { control<QAction>(m_window, "menusave")->trigger(); });
}

void WindowActions::sectionViews()
{
    for (int section = 1; section <= 6; ++section) {
        QPushButton *button = sectionButton(m_window, section);
        time("section " + std::to_string(section) + " view opened", [button] { button->click(); });
        time("back to the main view", [this] { control<QPushButton>(m_window, "Command1")->click(); });
    }
}

// Four Backspaces at the end of a full box and "hope" typed again, which lights the indicator.
void WindowActions::keyPresses()
{
    untimed([this] { sectionButton(m_window, 2)->click(); });
    // The text boxes count from section 1, so index 1 is section 2, whereas the section buttons
    // start at section 2.
    auto *box = control<LimitedTextBox>(m_window, MainWindowNames::sectionTextBoxes[1]);
    box->moveCursor(QTextCursor::End);
    // The Backspaces come first to make room for the letters, and four of each leave the length
    // unchanged for the next round. All eight keys are samples of one figure.
    const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace,
                            Qt::Key_H,         Qt::Key_O,         Qt::Key_P,         Qt::Key_E};
    for (const Qt::Key key : keys)
        time("key press in a full box, with the indicator", [box, key] { QTest::keyClick(box, key); });
    returnToMainView();
}

// A run of typing at the end of the full Plus text undone and redone by their keys, the view
// open, so the restored text is shown and selected.
void WindowActions::undoRedo()
{
    untimed([this] { sectionButton(m_window, 2)->click(); });
    auto *box = control<LimitedTextBox>(m_window, MainWindowNames::sectionTextBoxes[1]);
    box->moveCursor(QTextCursor::End);
    // Makes room for the four letters typed next. The Redo puts back what the Undo took, so the
    // box ends at its full length again.
    untimed([box] {
        for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace})
            QTest::keyClick(box, key);
    });
    ActionClock::settle();
    untimed([box] { QTest::keyClicks(box, "hope"); });
    time("Undo of a typing run, full document",
         [box] { QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); });
    time("Redo of a typing run, full document",
         [box] { QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); });
    returnToMainView();
}

void WindowActions::sliders()
{
    untimed([this] { sectionButton(m_window, 3)->click(); });
    // One step down and one up give two samples and bring the slider back to its value, unless it
    // began at its minimum, where the step down does nothing.
    for (const auto step : {QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderSingleStepAdd})
        time("confidence slider moved",
             [this, step] { control<QScrollBar>(m_window, "HScroll2")->triggerAction(step); });
    returnToMainView();
    for (const auto step : {QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderSingleStepAdd})
        time("rating slider moved",
             [this, step] { control<QScrollBar>(m_window, "HScroll1")->triggerAction(step); });
}

// Find first for the common word, then Find Next through every match; matches in item notes
// open the item-list editor.
void WindowActions::findNext()
{
    m_fake.dialogs.inputAnswers = {QString::fromLatin1(FullDocument::commonWord)};
    time("Find first", [this] { control<QAction>(m_window, "menufind")->trigger(); });
    // Counts the match of the first Find. With three matches, two Find Next calls raise this to 3,
    // the call that finds nothing makes it 4, and the decrement after the loop gives 3. If the
    // first Find leaves the search text empty, the loop is skipped and the result is 0.
    m_matches = 1;
    while (!m_state.search.text.empty()) {
        time("Find Next", [this] { control<QAction>(m_window, "menufindnext")->trigger(); });
        ++m_matches;
    }
    --m_matches; // the last Find Next found nothing more
    returnToMainView();
}

void WindowActions::itemListEditor()
{
    // The button and the menu entry share their figure names, so each round adds two opening and
    // two closing samples. The clock has closed the first editor before the second is opened.
    time(
        "item-list editor opened, 20 items", [this] { control<QPushButton>(m_window, "Command8")->click(); },
        "item-list editor closed");
    time(
        "item-list editor opened, 20 items", [this] { control<QAction>(m_window, "menutodo")->trigger(); },
        "item-list editor closed");
}

void WindowActions::wordList()
{
    time(
        "word list opened and filled", [this] { control<QAction>(m_window, "menuwordlist")->trigger(); },
        "word list closed");
}

void WindowActions::newsStory()
{
    time(
        "news story opened", [this] { control<QAction>(m_window, "menunews")->trigger(); },
        "news story closed");
}

void WindowActions::graphWindow()
{
    time("graph window opened", [this] { control<QAction>(m_window, "menuprojs")->trigger(); });
    // Must follow the opening, as the window pointer is used unchecked. The closing is an action
    // of its own here, not one the clock makes.
    time("graph window closed", [this] { m_window.graphWindow()->close(); });
}

void WindowActions::printToPdf()
{
    // NoPrinter reports no printer, so the print-out goes to the PDF file named by the save
    // answer, the same path in each round.
    m_fake.dialogs.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    m_fake.dialogs.saveAnswers = {m_pdfFile};
    NoPrinter noPrinter;
    time("Print to PDF, with the article",
         [this, &noPrinter] { PrintCommand::run(m_window, m_fake.platform, noPrinter); });
}

void WindowActions::printRows()
{
    for (const auto &[figure, samples] : m_figures) {
        ResultRow row;
        // The count is that of the last round, not a sum over the rounds.
        row.figure = figure == "Find Next" ? "Find Next, " + std::to_string(m_matches) + " matches" : figure;
        row.measured =
            "median " + Figures::duration(samples.median()) + ", worst " + Figures::duration(samples.worst());
        row.goal = "median < 8 ms, worst < 16 ms";
        // Both limits are strict: a median of 7 ms with a worst of 16 ms is a miss.
        row.outcome = samples.median() < medianLimit && samples.worst() < worstLimit
                          ? ResultRow::Outcome::Met
                          : ResultRow::Outcome::Missed;
        row.print();
    }
    // Kept until the end because it starts the undo history afresh and fills it with its own
    // steps.
    HistoryMemory::measure(m_state.document).print();
}
