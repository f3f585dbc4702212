/*
 * Drives two programs through the same kinds of action on one screen and turns the times into rows
 * with ratios and goals. Construction first learns where everything to be clicked is and how large
 * the program's four windows are, then starts the baseline with those sizes. Each round fills
 * m_round, the program's part before the baseline's, and a kept round is then moved into m_seconds
 * and m_ratios for printRows. Figures are joined by their text: the same string labels a row, keys
 * the three maps and names the baseline to divide by. The steps depend on each other, as each
 * expects the view, menu and focus the one before it left.
 */
#include "display/DisplayStage.h"

#include "gui/dialogs/ItemListEditorNames.h"
#include "gui/dialogs/WordListDialogNames.h"
#include "gui/mainwindow/MainWindowNames.h"
#include "gui/views/NewsStoryWindowNames.h"
#include "gui/views/ProjectionGraphWindowNames.h"
#include "support/Figures.h"
#include "support/ResultRow.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <thread>

namespace {

// Windows are looked up by object name. The menus have only their captions here, so the "&"
// belongs to the name looked up and also gives the access key.
constexpr char mainWindow[] = "tallow";
constexpr char baselineWindow[] = "baseline";
constexpr char baselineMenu[] = "&File";
constexpr char editMenu[] = "&Edit";
constexpr char windowMenu[] = "&Window";

// The figures, and what each is judged against in the same round.
enum class Goal { None, Action, Window };
// The name is both the printed label and the key its times are stored under, so a baseline has to
// repeat another row's name exactly or no ratio is found.
struct Figure
{
    std::string name;
    std::string baseline; // empty for a baseline's own row
    Goal goal;
};

constexpr char menuByKey[] = "empty window's menu opened by its access key (baseline)";
constexpr char menuByClick[] = "empty window's menu opened by click (baseline)";
constexpr char dialogClosed[] = "empty dialog closed by Esc (baseline)";

constexpr char returnByKey[] = "RETURN by its access key";
constexpr char returnByClick[] = "RETURN by click";
constexpr char typed[] = "key typed in a full box (Backspace, a letter)";
constexpr char ratingStep[] = "rating slider stepped by key (Left, Right)";
constexpr char confidenceStep[] = "section 2 confidence slider stepped by key (Left, Right)";
constexpr char findFirst[] = "Find first (Enter in its box)";
constexpr char findNext[] = "Find Next (F3)";
constexpr char save[] = "Save (Ctrl+S), the project in /dev/shm";
constexpr char editorClosed[] = "item-list editor closed by its access key";
constexpr char wordListClosed[] = "word list closed by Esc";

// Has to equal the number of buttons sectionViews goes through; a view beyond it would be timed
// but have no row.
constexpr int sectionViewCount = 6;

// The four windows the program opens, each beside the baseline's empty dialog of its size.
enum Opened { Editor, WordList, Story, Graph, openedWindows };
// This array and the three after it are indexed by Opened, so their entries keep the order of the
// enumeration.
constexpr const char *openedNames[openedWindows] = {"item-list editor opened", "word list opened",
                                                    "news story opened", "graph window opened"};
constexpr const char *byKey[openedWindows] = {"by its access key, 20 items", "by its menu's access key",
                                              "by its menu's access key", "by its menu's access key"};
constexpr const char *byClick[openedWindows] = {"by click, 20 items", "by click on its menu item",
                                                "by click on its menu item", "by click on its menu item"};
constexpr const char *sizedNames[openedWindows] = {"item-list editor's", "word list's", "news story's",
                                                   "graph window's"};

std::string sectionView(int section, bool key)
{
    return "section " + std::to_string(section) + " view by " + (key ? "its access key" : "click");
}

std::string opened(Opened window, bool key)
{
    return std::string(openedNames[window]) + " " + (key ? byKey[window] : byClick[window]);
}

std::string sized(Opened window, bool key)
{
    return std::string("empty dialog of the ") + sizedNames[window] + " size, by " +
           (key ? "access key" : "click") + " (baseline)";
}

// Built once, in the order the rows are printed. A figure timed under a name that is not listed
// here is dropped at the end of the round.
const std::vector<Figure> &figures()
{
    static const std::vector<Figure> all = [] {
        std::vector<Figure> rows;
        for (int section = 1; section <= sectionViewCount; ++section)
            for (const bool key : {true, false})
                rows.push_back({sectionView(section, key), key ? menuByKey : menuByClick, Goal::Action});
        rows.push_back({returnByKey, menuByKey, Goal::Action});
        rows.push_back({returnByClick, menuByClick, Goal::Action});
        // These have no counterpart in the empty window, so opening its menu by key stands as
        // their measure.
        for (const char *action : {typed, ratingStep, confidenceStep, findFirst, findNext, save})
            rows.push_back({action, menuByKey, Goal::Action});
        for (int window = Editor; window < openedWindows; ++window)
            for (const bool key : {true, false})
                rows.push_back({opened(Opened(window), key), sized(Opened(window), key), Goal::Window});
        rows.push_back({editorClosed, dialogClosed, Goal::None});
        rows.push_back({wordListClosed, dialogClosed, Goal::None});
        for (const std::string &baseline : {std::string(menuByKey), std::string(menuByClick)})
            rows.push_back({baseline, "", Goal::None});
        for (int window = Editor; window < openedWindows; ++window)
            for (const bool key : {true, false})
                rows.push_back({sized(Opened(window), key), "", Goal::None});
        rows.push_back({dialogClosed, "", Goal::None});
        return rows;
    }();
    return all;
}

// The windows opened from the Window menu: the item, its access letter and the window.
struct MenuWindow
{
    const char *item;
    const char *letter;
    const char *window;
    Opened figure;
};
// The letter is pressed without Alt, while the Window menu is already open. The entries keep the
// order of Story and Graph in Opened, because learnProgram collects the window sizes in this
// order.
const MenuWindow menuWindows[] = {
    {MainWindowNames::storyItem, "n", NewsStoryWindowNames::window, Story},
    {MainWindowNames::graphItem, "p", ProjectionGraphWindowNames::window, Graph}};

// Times are in seconds. The goal texts in printRow repeat these limits in words and have to change
// with them.
constexpr double actionRatio = 2.0;
constexpr double actionMedian = 0.008;
constexpr double actionWorst = 0.016;
constexpr double windowRatio = 1.2;

// Alt and the letter after the "&" of a caption.
ScreenDriver::Key accessKey(const std::string &caption)
{
    // "E&xit" gives Alt+X and "&File" gives Alt+F. A caption without a letter to press throws,
    // rather than sending a key that does something else.
    const auto mark = caption.find('&');
    if (mark == std::string::npos || mark + 1 == caption.size())
        throw std::runtime_error("the caption " + caption + " has no access key");
    return {std::string(1, char(std::tolower(static_cast<unsigned char>(caption[mark + 1])))), true};
}

// The form the baseline splits at the "x": a window of 640 by 480 becomes "640x480".
std::string sizeArgument(const ProbedProgram::Window &window)
{
    return std::to_string(window.width) + "x" + std::to_string(window.height);
}

void printRow(const Figure &figure, const Samples &seconds, const Samples *ratios)
{
    ResultRow row;
    row.figure = figure.name;
    // A sample is 0 when no repaint followed the action, so a worst of 0 means that none of the
    // samples saw one.
    if (seconds.worst() == 0) {
        // No repaint to time (Save changes nothing on the screen).
        row.measured = "nothing on the screen changes";
        row.print();
        return;
    }
    row.measured =
        "median " + Figures::duration(seconds.median()) + ", worst " + Figures::duration(seconds.worst());
    if (ratios)
        row.ratio = Figures::ratio(ratios->median());
    switch (figure.goal) {
    case Goal::Action:
        row.goal = "≤ 2× the menu, median < 8 ms, worst < 16 ms";
        // All three limits must hold, and a figure without ratios misses. A ratio of 1.5 with a
        // median of 6 ms and a worst of 12 ms meets the goal; a worst of exactly 16 ms does not.
        row.outcome = ratios && ratios->median() <= actionRatio && seconds.median() < actionMedian &&
                              seconds.worst() < actionWorst
                          ? ResultRow::Outcome::Met
                          : ResultRow::Outcome::Missed;
        break;
    case Goal::Window:
        row.goal = "≤ 1.2× the empty dialog";
        row.outcome = ResultRow::atMost(ratios ? ratios->median() : 0, windowRatio);
        break;
    case Goal::None:
        break;
    }
    row.print();
}

} // namespace

// m_desktop is declared before m_program and so is ready when the program starts with it. The
// baseline is held by pointer because it can start only after learnProgram has found the sizes
// that are its arguments.
DisplayStage::DisplayStage(const PrivateDisplay &display, const std::string &program,
                           const std::string &baseline, const std::string &projectFile)
    : m_desktop({{"QT_QPA_PLATFORM", "xcb"},
                 {"DISPLAY", display.name()},
                 {"DBUS_SESSION_BUS_ADDRESS", display.busAddress()},
                 {"QT_PLUGIN_PATH", PROBE_PLUGIN_PATH},
                 {"QT_QPA_GENERIC_PLUGINS", "displayprobe"}}),
      m_screen(display.name()), m_program(m_desktop, {program, projectFile})
{
    learnProgram();
    std::vector<std::string> arguments = {baseline};
    arguments.insert(arguments.end(), m_baselineSizes.begin(), m_baselineSizes.end());
    m_baseline = std::make_unique<ProbedProgram>(m_desktop, arguments);
    m_baseline->activate(baselineWindow);
    m_screen.settle();
    m_baseline->refresh();
    m_places[baselineMenu] = m_baseline->control(baselineMenu);
    // An item has a place to report only while its menu is open, so the menu is opened for the
    // lookup and closed again below.
    m_screen.key(accessKey(baselineMenu));
    m_baseline->waitForWindow("file");
    // The baseline numbers its items from 1 in argument order, so "dialog1" has the editor's size
    // and "dialog4" the graph window's. That holds only while learnProgram adds the sizes in the
    // order of Opened.
    for (int window = Editor; window < openedWindows; ++window) {
        const std::string item = "dialog" + std::to_string(window + 1);
        m_places[item] = m_baseline->control(item);
    }
    m_screen.key({"Escape"});
}

// Where the program's controls and menu items are, and the sizes of its dialogs for the
// baseline's.
void DisplayStage::learnProgram()
{
    m_program.waitForWindow(mainWindow);
    // The splash has closed and the document given is open once the screen is quiet.
    m_screen.settle();
    m_program.activate(mainWindow);
    m_screen.settle();
    // control reads the last report and asks for none itself, so a fresh one is needed after the
    // window has come forward and settled.
    m_program.refresh();
    for (const char *button : MainWindowNames::sectionButtons)
        m_places[button] = m_program.control(button);
    m_places[MainWindowNames::ideaButton] = m_program.control(MainWindowNames::ideaButton);
    for (const char *menu : {editMenu, windowMenu})
        m_places[menu] = m_program.control(menu);
    clickOn(MainWindowNames::ideaButton);
    m_program.refresh();
    // The same button is looked up again inside the view. Its place and caption there are kept as
    // RETURN's, beside the entry made under its own name before the click, and serve for the other
    // views too.
    m_places["RETURN"] = m_program.control(MainWindowNames::ideaButton);
    m_screen.key(accessKey(m_places["RETURN"].text));

    // The last section button opens the item-list editor instead of a view. Its size is added
    // first, as Editor is the first of Opened.
    m_screen.key(accessKey(m_places[MainWindowNames::sectionButtons[5]].text));
    m_baselineSizes.push_back(sizeArgument(m_program.waitForWindow(ItemListEditorNames::window)));
    m_screen.key(accessKey("E&xit"));
    learnMenuItem(editMenu, MainWindowNames::wordListItem);
    // learnMenuItem has left the menu open, so the plain letter picks the item.
    m_screen.key({"w"});
    m_baselineSizes.push_back(sizeArgument(m_program.waitForWindow(WordListDialogNames::window)));
    m_screen.key({"Escape"});
    for (const auto &[item, letter, window, figure] : menuWindows) {
        learnMenuItem(windowMenu, item);
        m_screen.key({letter});
        m_baselineSizes.push_back(sizeArgument(m_program.waitForWindow(window)));
        closeActiveWindow();
    }
}

// Leaves the menu open, by its access key, once it is known where the item is.
void DisplayStage::learnMenuItem(const std::string &menu, const std::string &item)
{
    // The menu has to be open before the refresh, since the probe lists a menu's items only while
    // it is shown.
    m_screen.key(accessKey(menu));
    m_program.refresh();
    m_places[item] = m_program.control(item);
}

// Through the window manager, as its title bar's close box would.
void DisplayStage::closeActiveWindow()
{
    // Alt+F4 goes to whichever window is active, so the one to close must have the keyboard by
    // now.
    m_screen.key({"F4", true});
}

void DisplayStage::clickOn(const std::string &place)
{
    // The time is dropped, but the wait for a quiet screen is still wanted: the next step finds
    // the click's effect complete.
    timeClickOn(place);
}

double DisplayStage::timeClickOn(const std::string &place)
{
    // A place that was never learned throws here, where the index operator would add one at 0, 0
    // and click the screen's corner.
    const ProbedProgram::Place &at = m_places.at(place);
    return m_screen.timeClick(at.x, at.y);
}

void DisplayStage::time(const std::string &figure, double seconds)
{
    m_round[figure].push_back(seconds);
}

// Warm-up rounds go through the same steps and differ only in that their times are dropped.
// Clearing m_round first keeps each ratio within one round, so a slow spell of the machine tends
// to weigh on both sides of it.
void DisplayStage::runRound(bool kept)
{
    m_round.clear();
    m_program.activate(mainWindow);
    programRound();
    m_baseline->activate(baselineWindow);
    baselineRound();
    if (!kept)
        return;
    for (const Figure &figure : figures()) {
        for (const double seconds : m_round[figure.name]) {
            m_seconds[figure.name].add(seconds);
            // This lookup may add an entry to m_round while the loop above runs over another one's
            // vector; a std::map leaves references to its other entries valid.
            const std::vector<double> &baseline = m_round[figure.baseline];
            // The divisor is the baseline's first sample of the round. With the menu at 4 ms, a
            // Backspace at 6 ms and a letter at 4 ms give ratios of 1.5 and 1. A baseline that was
            // not timed, or that saw no repaint, gives no ratio and no division by zero.
            if (!baseline.empty() && baseline.front() > 0)
                m_ratios[figure.name].add(seconds / baseline.front());
        }
    }
}

// Each part ends with its views, menus and windows closed again, because the next one begins with
// keys and clicks that count on that.
void DisplayStage::programRound()
{
    sectionViews();
    typing();
    sliders();
    find();
    dialogs();
    time(save, m_screen.timeKey({"s", false, true}));
}

void DisplayStage::sectionViews()
{
    // Section 1 is behind the idea button and section 2 behind sectionButtons[0]. The last button
    // is left out because it opens the item-list editor, which dialogs times.
    std::vector<std::string> buttons = {MainWindowNames::ideaButton};
    buttons.insert(buttons.end(), MainWindowNames::sectionButtons.begin(),
                   MainWindowNames::sectionButtons.end() - 1);
    for (std::size_t section = 0; section < buttons.size(); ++section) {
        const std::string &button = buttons[section];
        time(sectionView(int(section) + 1, true), m_screen.timeKey(accessKey(m_places[button].text)));
        // RETURN is timed after each view, so it gathers one sample by key and one by click per
        // section in a round.
        time(returnByKey, m_screen.timeKey(accessKey(m_places["RETURN"].text)));
        time(sectionView(int(section) + 1, false), timeClickOn(button));
        time(returnByClick, timeClickOn("RETURN"));
    }
}

// Backspace at the end of the full second box, and a letter that fills it again.
void DisplayStage::typing()
{
    clickOn(MainWindowNames::sectionButtons[0]);
    // Ctrl+End puts the caret after the last character, so Backspace removes that one and the
    // letter takes its place. The text keeps its length, and the next round starts from an equally
    // full box.
    m_screen.key({"End", false, true});
    time(typed, m_screen.timeKey({"BackSpace"}));
    time(typed, m_screen.timeKey({"e"}));
    m_screen.key(accessKey(m_places["RETURN"].text));
}

// A press on the handle gives a slider the keyboard; a step down and back up keeps its value.
void DisplayStage::stepSlider(const std::string &figure, const std::string &slider)
{
    // Looked up just before use: the report holds only visible sliders, and the handle's place
    // follows the slider's value.
    m_program.refresh();
    m_places[slider] = m_program.control(slider);
    clickOn(slider);
    time(figure, m_screen.timeKey({"Left"}));
    time(figure, m_screen.timeKey({"Right"}));
}

void DisplayStage::sliders()
{
    stepSlider(ratingStep, MainWindowNames::ratingSlider);
    // The confidence slider is in section 2's view, so that view has to be open before stepSlider
    // asks for it.
    clickOn(MainWindowNames::sectionButtons[0]);
    stepSlider(confidenceStep, MainWindowNames::confidenceSlider);
    m_screen.key(accessKey(m_places["RETURN"].text));
}

void DisplayStage::find()
{
    m_screen.key({"f", false, true});
    // Typed untimed, so that the figure covers the search started by Enter and not the filling of
    // the box.
    for (const char *letter : {"p", "l", "a", "n"})
        m_screen.key({letter});
    time(findFirst, m_screen.timeKey({"Return"}));
    time(findNext, m_screen.timeKey({"F3"}));
    m_screen.key(accessKey(m_places["RETURN"].text));
}

// Each window is opened twice, by key and by click, and closed after each so that the next key
// reaches the main window. Closing is timed only after opening by key.
void DisplayStage::dialogs()
{
    const std::string editorButton = MainWindowNames::sectionButtons[5];
    time(opened(Editor, true), m_screen.timeKey(accessKey(m_places[editorButton].text)));
    time(editorClosed, m_screen.timeKey(accessKey("E&xit")));
    time(opened(Editor, false), timeClickOn(editorButton));
    m_screen.key(accessKey("E&xit"));

    // The menu is opened outside the timing: the figure runs from the item's letter, or the click
    // on the item, to the window's last repaint.
    m_screen.key(accessKey(editMenu));
    time(opened(WordList, true), m_screen.timeKey({"w"}));
    time(wordListClosed, m_screen.timeKey({"Escape"}));
    clickOn(editMenu);
    time(opened(WordList, false), timeClickOn(MainWindowNames::wordListItem));
    m_screen.key({"Escape"});

    for (const auto &[item, letter, window, figure] : menuWindows) {
        m_screen.key(accessKey(windowMenu));
        time(opened(figure, true), m_screen.timeKey({letter}));
        closeActiveWindow();
        clickOn(windowMenu);
        time(opened(figure, false), timeClickOn(item));
        closeActiveWindow();
    }
}

void DisplayStage::baselineRound()
{
    time(menuByKey, m_screen.timeKey(accessKey(baselineMenu)));
    m_screen.key({"Escape"});
    time(menuByClick, timeClickOn(baselineMenu));
    m_screen.key({"Escape"});
    for (int window = Editor; window < openedWindows; ++window) {
        // The items are captioned "&1" to "&4", so with the menu open the digit alone picks one.
        // The same digit after "dialog" names the place to click.
        const std::string item = std::to_string(window + 1);
        m_screen.key(accessKey(baselineMenu));
        time(sized(Opened(window), true), m_screen.timeKey({item}));
        // Sampled once per size, four times a round. The closing figures are divided by the first
        // of these, the dialog of the editor's size.
        time(dialogClosed, m_screen.timeKey({"Escape"}));
        clickOn(baselineMenu);
        time(sized(Opened(window), false), timeClickOn("dialog" + item));
        m_screen.key({"Escape"});
    }
}

void DisplayStage::printRows() const
{
    for (const Figure &figure : figures()) {
        const auto seconds = m_seconds.find(figure.name);
        // A figure without samples, as when no round was kept, gets no row.
        if (seconds == m_seconds.end())
            continue;
        const auto ratios = m_ratios.find(figure.name);
        printRow(figure, seconds->second, ratios == m_ratios.end() ? nullptr : &ratios->second);
    }
}
