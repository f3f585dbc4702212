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

constexpr char mainWindow[] = "tallow";
constexpr char baselineWindow[] = "baseline";
constexpr char baselineMenu[] = "&File";
constexpr char windowMenu[] = "&Window";

// The figures, and what each is judged against in the same round.
enum class Goal { None, Action, Window };
struct Figure
{
    const char *name;
    const char *baseline; // empty for a baseline's own row
    Goal goal;
};

constexpr char menuByKey[] = "empty window's menu opened by its access key (baseline)";
constexpr char menuByClick[] = "empty window's menu opened by click (baseline)";
constexpr char editorSized[] = "empty dialog of the item-list editor's size, by access key (baseline)";
constexpr char wordListSized[] = "empty dialog of the word list's size, by access key (baseline)";
constexpr char storySized[] = "empty dialog of the news story's size, by access key (baseline)";
constexpr char graphSized[] = "empty dialog of the graph window's size, by access key (baseline)";
constexpr char dialogClosed[] = "empty dialog closed by Esc (baseline)";

constexpr char viewByKey[] = "section view by its access key (6 sections)";
constexpr char viewByClick[] = "section view by click (6 sections)";
constexpr char returnByKey[] = "RETURN by its access key";
constexpr char returnByClick[] = "RETURN by click";
constexpr char typed[] = "key typed in a full box (Backspace, a letter)";
constexpr char findFirst[] = "Find first (Enter in its box)";
constexpr char findNext[] = "Find Next (F3)";
constexpr char save[] = "Save (Ctrl+S), the project in /dev/shm";
constexpr char editorOpened[] = "item-list editor opened by its access key, 20 items";
constexpr char editorClosed[] = "item-list editor closed by its access key";
constexpr char wordListOpened[] = "word list opened by its menu's access key";
constexpr char wordListClosed[] = "word list closed by Esc";
constexpr char storyOpened[] = "news story opened by its menu's access key";
constexpr char graphOpened[] = "graph window opened by its menu's access key";

const Figure figures[] = {
    {viewByKey, menuByKey, Goal::Action},
    {viewByClick, menuByClick, Goal::Action},
    {returnByKey, menuByKey, Goal::Action},
    {returnByClick, menuByClick, Goal::Action},
    {typed, menuByKey, Goal::Action},
    {findFirst, menuByKey, Goal::Action},
    {findNext, menuByKey, Goal::Action},
    {save, menuByKey, Goal::Action},
    {editorOpened, editorSized, Goal::Window},
    {editorClosed, dialogClosed, Goal::None},
    {wordListOpened, wordListSized, Goal::Window},
    {wordListClosed, dialogClosed, Goal::None},
    {storyOpened, storySized, Goal::Window},
    {graphOpened, graphSized, Goal::Window},
    {menuByKey, "", Goal::None},
    {menuByClick, "", Goal::None},
    {editorSized, "", Goal::None},
    {wordListSized, "", Goal::None},
    {storySized, "", Goal::None},
    {graphSized, "", Goal::None},
    {dialogClosed, "", Goal::None},
};

constexpr double actionRatio = 2.0;
constexpr double actionMedian = 0.008;
constexpr double actionWorst = 0.016;
constexpr double windowRatio = 1.2;

// Alt and the letter after the "&" of a caption.
ScreenDriver::Key accessKey(const std::string &caption)
{
    const auto mark = caption.find('&');
    if (mark == std::string::npos || mark + 1 == caption.size())
        throw std::runtime_error("the caption " + caption + " has no access key");
    return {std::string(1, char(std::tolower(static_cast<unsigned char>(caption[mark + 1])))), true};
}

std::string sizeArgument(const ProbedProgram::Window &window)
{
    return std::to_string(window.width) + "x" + std::to_string(window.height);
}

void printRow(const Figure &figure, const Samples &seconds, const Samples *ratios)
{
    ResultRow row;
    row.figure = figure.name;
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
    m_baseline = std::make_unique<ProbedProgram>(
        m_desktop, std::vector<std::string>{baseline, m_baselineSizes.at(0), m_baselineSizes.at(1),
                                            m_baselineSizes.at(2), m_baselineSizes.at(3)});
    m_baseline->activate(baselineWindow);
    m_screen.settle();
    m_baseline->refresh();
    m_places[baselineMenu] = m_baseline->control(baselineMenu);
    m_screen.key(accessKey(baselineMenu));
    m_baseline->waitForWindow("file");
    m_places["dialog1"] = m_baseline->control("dialog1");
    m_screen.key({"Escape"});
}

// Where the program's controls are, and the sizes of its dialogs for the baseline's.
void DisplayStage::learnProgram()
{
    m_program.waitForWindow(mainWindow);
    // The splash has closed and the document given is open once the screen is quiet.
    m_screen.settle();
    m_program.activate(mainWindow);
    m_screen.settle();
    m_program.refresh();
    for (const char *button : MainWindowNames::sectionButtons)
        m_places[button] = m_program.control(button);
    m_places[MainWindowNames::ideaButton] = m_program.control(MainWindowNames::ideaButton);
    clickOn(MainWindowNames::ideaButton);
    m_program.refresh();
    m_places["RETURN"] = m_program.control(MainWindowNames::ideaButton);
    m_screen.key(accessKey(m_places["RETURN"].text));

    m_screen.key(accessKey(m_places[MainWindowNames::sectionButtons[5]].text));
    m_baselineSizes.push_back(sizeArgument(m_program.waitForWindow(ItemListEditorNames::window)));
    m_screen.key(accessKey("E&xit"));
    m_screen.key(accessKey("&Edit"));
    m_screen.key({"w"});
    m_baselineSizes.push_back(sizeArgument(m_program.waitForWindow(WordListDialogNames::window)));
    m_screen.key({"Escape"});
    for (const auto &[item, window] :
         {std::pair{"n", NewsStoryWindowNames::window}, std::pair{"p", ProjectionGraphWindowNames::window}}) {
        m_screen.key(accessKey(windowMenu));
        m_screen.key({item});
        m_baselineSizes.push_back(sizeArgument(m_program.waitForWindow(window)));
        closeActiveWindow();
    }
}

// Through the window manager, as its title bar's close box would.
void DisplayStage::closeActiveWindow()
{
    m_screen.key({"F4", true});
}

void DisplayStage::clickOn(const std::string &place)
{
    timeClickOn(place);
}

double DisplayStage::timeClickOn(const std::string &place)
{
    const ProbedProgram::Place &at = m_places.at(place);
    return m_screen.timeClick(at.x, at.y);
}

void DisplayStage::time(const std::string &figure, double seconds)
{
    m_round[figure].push_back(seconds);
}

void DisplayStage::runRound(bool kept)
{
    m_round.clear();
    m_program.activate(mainWindow);
    programRound();
    m_baseline->activate(baselineWindow);
    baselineRound();
    if (!kept)
        return;
    for (const Figure &figure : figures) {
        for (const double seconds : m_round[figure.name]) {
            m_seconds[figure.name].add(seconds);
            const std::vector<double> &baseline = m_round[figure.baseline];
            if (!baseline.empty() && baseline.front() > 0)
                m_ratios[figure.name].add(seconds / baseline.front());
        }
    }
}

void DisplayStage::programRound()
{
    sectionViews();
    typing();
    find();
    dialogs();
    time(save, m_screen.timeKey({"s", false, true}));
}

void DisplayStage::sectionViews()
{
    std::vector<std::string> buttons = {MainWindowNames::ideaButton};
    buttons.insert(buttons.end(), MainWindowNames::sectionButtons.begin(),
                   MainWindowNames::sectionButtons.end() - 1);
    for (const std::string &button : buttons) {
        time(viewByKey, m_screen.timeKey(accessKey(m_places[button].text)));
        time(returnByKey, m_screen.timeKey(accessKey(m_places["RETURN"].text)));
        time(viewByClick, timeClickOn(button));
        time(returnByClick, timeClickOn("RETURN"));
    }
}

// Backspace at the end of the full second box, and a letter that fills it again.
void DisplayStage::typing()
{
    clickOn(MainWindowNames::sectionButtons[0]);
    m_screen.key({"End", false, true});
    time(typed, m_screen.timeKey({"BackSpace"}));
    time(typed, m_screen.timeKey({"e"}));
    m_screen.key(accessKey(m_places["RETURN"].text));
}

void DisplayStage::find()
{
    m_screen.key({"f", false, true});
    for (const char *letter : {"p", "l", "a", "n"})
        m_screen.key({letter});
    time(findFirst, m_screen.timeKey({"Return"}));
    time(findNext, m_screen.timeKey({"F3"}));
    m_screen.key(accessKey(m_places["RETURN"].text));
}

void DisplayStage::dialogs()
{
    time(editorOpened, m_screen.timeKey(accessKey(m_places[MainWindowNames::sectionButtons[5]].text)));
    time(editorClosed, m_screen.timeKey(accessKey("E&xit")));
    m_screen.key(accessKey("&Edit"));
    time(wordListOpened, m_screen.timeKey({"w"}));
    time(wordListClosed, m_screen.timeKey({"Escape"}));
    for (const auto &[item, figure] : {std::pair{"n", storyOpened}, std::pair{"p", graphOpened}}) {
        m_screen.key(accessKey(windowMenu));
        time(figure, m_screen.timeKey({item}));
        closeActiveWindow();
    }
}

void DisplayStage::baselineRound()
{
    time(menuByKey, m_screen.timeKey(accessKey(baselineMenu)));
    m_screen.key({"Escape"});
    time(menuByClick, timeClickOn(baselineMenu));
    m_screen.key({"Escape"});
    for (const auto &[item, figure] : {std::pair{"1", editorSized}, std::pair{"2", wordListSized},
                                       std::pair{"3", storySized}, std::pair{"4", graphSized}}) {
        m_screen.key(accessKey(baselineMenu));
        time(figure, m_screen.timeKey({item}));
        time(dialogClosed, m_screen.timeKey({"Escape"}));
    }
}

void DisplayStage::printRows() const
{
    for (const Figure &figure : figures) {
        const auto seconds = m_seconds.find(figure.name);
        if (seconds == m_seconds.end())
            continue;
        const auto ratios = m_ratios.find(figure.name);
        printRow(figure, seconds->second, ratios == m_ratios.end() ? nullptr : &ratios->second);
    }
}
