#include "accessibility/ScreenReader.h"
#include "accessibility/WindowsProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The windows' process and the reader, one of each for the whole run, the reader first so that
// the windows send their events from the start.
struct Desktop
{
    explicit Desktop(const std::string &windowsProgram)
        : windows(windowsProgram), program(reader.findProgram(windows.pid()))
    {
    }

    ScreenReader reader;
    WindowsProcess windows;
    Accessible program;
};
Desktop *desktop = nullptr;

// A control the windows list: its window, its path of child indices from the program, its design
// name, its kind ("window", "caption" for a button or label, "named" for the rest) and, for a
// button or label, the caption it shows.
struct Control
{
    std::string window, path, name, kind, caption;
};

std::vector<Control> shownControls()
{
    std::vector<Control> controls;
    for (const std::string &line : desktop->windows.ask("captions")) {
        std::istringstream fields(line);
        Control control;
        for (std::string *field :
             {&control.window, &control.path, &control.name, &control.kind, &control.caption})
            std::getline(fields, *field, '\t');
        controls.push_back(control);
    }
    return controls;
}

std::string roleName(AtspiAccessible *accessible)
{
    return takeText(atspi_accessible_get_role_name(accessible, nullptr));
}

bool hasState(AtspiAccessible *accessible, AtspiStateType state)
{
    AtspiStateSet *states = atspi_accessible_get_state_set(accessible);
    const bool has = atspi_state_set_contains(states, state);
    g_object_unref(states);
    return has;
}

Accessible shownControl(const std::string &window, const std::string &name);

void run(const std::string &command)
{
    ASSERT_EQ(desktop->windows.askLine(command), "ok") << command;
    desktop->reader.settle();
}

void runAll(const std::vector<std::string> &commands)
{
    for (const std::string &command : commands)
        run(command);
}

bool startsWith(const std::string &text, const std::string &start)
{
    return text.compare(0, start.size(), start) == 0;
}

// The bars of the confidence chart and of the graph: they show a value.
bool isBar(const Control &control)
{
    return startsWith(control.name, "Label13(") ||
           (control.window == "proj" && startsWith(control.name, "Label1("));
}

// An access key's "&" left in a name: one before a letter, not a shown ampersand.
bool hasAccessKeyMarker(const std::string &name)
{
    for (std::size_t at = name.find('&'); at != std::string::npos; at = name.find('&', at + 1))
        if (at + 1 < name.size() && name[at + 1] != ' ')
            return true;
    return false;
}

// Names that are decoration or a caption's mere spelling, not something to read. A window's name
// is its caption, blanks and all.
bool isNoise(const Control &control, AtspiAccessible *object, const std::string &name)
{
    static const std::vector<std::string> decoration = {"Rule", "Company bar", "Axis", "Axis mark"};
    const std::string role = roleName(object);
    const bool container = role == "panel" || role == "filler" || role == "separator";
    const bool emptyLabel = control.kind == "caption" && control.caption.empty() && !isBar(control);
    const bool loose = name.find("  ") != std::string::npos ||
                       (!name.empty() && (name.front() == ' ' || name.back() == ' '));
    return std::find(decoration.begin(), decoration.end(), name) != decoration.end() ||
           (container && !name.empty() && control.kind != "window") || (emptyLabel && !name.empty()) ||
           hasAccessKeyMarker(name) || (loose && control.kind != "window");
}

// What is wrong with one control as a screen reader reads it, or nothing.
std::string problemOf(const Control &control, AtspiAccessible *object)
{
    const std::string name = ScreenReader::currentName(object);
    const std::string role = roleName(object);
    std::string problems;
    if (hasState(object, ATSPI_STATE_FOCUSABLE)) {
        if (role == "filler" || role == "panel" || role == "unknown")
            problems += " role " + role;
        if (name.empty())
            problems += " no name";
    }
    if (control.kind == "caption" && name != control.caption && !isBar(control))
        problems += " caption '" + control.caption + "'";
    const bool valued = role == "slider" || role == "scroll bar" || role == "spin button" || isBar(control);
    if (valued) {
        AtspiValue *value = atspi_accessible_get_value_iface(object);
        if (!value)
            problems += " no value";
        else
            g_object_unref(value);
    }
    if (control.kind == "window" && name.empty())
        problems += " window without a name";
    if (isNoise(control, object, name))
        problems += " noise";
    return problems.empty() ? std::string() : control.name + " [" + role + "] '" + name + "':" + problems;
}

std::string problemsOfWindow(const std::string &window)
{
    std::string problems;
    for (const Control &control : shownControls()) {
        if (control.window != window)
            continue;
        Accessible object = ScreenReader::at(desktop->program.get(), control.path);
        if (!object) {
            problems += control.name + ": not on the bus\n";
            continue;
        }
        const std::string problem = problemOf(control, object.get());
        if (!problem.empty())
            problems += problem + "\n";
    }
    return problems;
}

struct WindowCase
{
    const char *name;
    const char *window;
    std::vector<std::string> open, close;
};

std::ostream &operator<<(std::ostream &out, const WindowCase &windowCase)
{
    return out << windowCase.name;
}

class EveryWindow : public ::testing::TestWithParam<WindowCase>
{
};

// Every window and view as a screen reader finds it: every control it can reach is named as it
// shows, every value can be read, and nothing is read that is not there to read.
TEST_P(EveryWindow, ReadsAsItShows)
{
    runAll(GetParam().open);
    EXPECT_EQ(problemsOfWindow(GetParam().window), "");
    runAll(GetParam().close);
}

const std::vector<WindowCase> windowCases = {
    {"MainView", "tallow", {"main"}, {}},
    {"IdeaView", "tallow", {"section 1"}, {"main"}},
    {"PlusView", "tallow", {"section 2"}, {"main"}},
    {"MinusView", "tallow", {"section 3"}, {"main"}},
    {"BackgroundView", "tallow", {"section 4"}, {"main"}},
    {"PlacesView", "tallow", {"section 5"}, {"main"}},
    {"ThingsView", "tallow", {"section 6"}, {"main"}},
    {"Chart", "tallow", {"chart"}, {"chart"}},
    {"ChangeButton", "Form1", {"open Form1"}, {"close"}},
    {"ItemListEditor", "Form2", {"open Form2"}, {"close"}},
    {"Review", "Form4", {"open Form4"}, {"close"}},
    {"ReplaceTitle", "Form5", {"open Form5"}, {"close"}},
    {"YourName", "Form7", {"open Form7"}, {"close"}},
    {"History", "history", {"open history"}, {"close"}},
    {"WordList", "wordlist", {"text 2 Plenty of words", "open wordlist"}, {"close"}},
    {"MessageSign", "welcome", {"open welcome"}, {"close"}},
    {"NewsStory", "Form6", {"open Form6"}, {"close"}},
    {"Blackboard", "Form3", {"open Form3"}, {"close"}},
    {"Splash", "Form9", {"open Form9"}, {"close"}},
    {"GraphShown", "proj", {"open proj", "graph show"}, {}},
    {"GraphDesign", "proj", {"open proj", "graph design"}, {"graph show"}},
    {"Help", "helpform", {"open helpform"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(windowCases),
                         [](const auto &test) { return std::string(test.param.name); });

// The splash has no caption bar to show a name, so it is named for the program.
TEST(Splash, IsNamedForTheProgram)
{
    run("open Form9");
    std::string name;
    for (const Control &control : shownControls())
        if (control.kind == "window" && control.window == "Form9")
            name = ScreenReader::currentName(ScreenReader::at(desktop->program.get(), control.path).get());
    EXPECT_EQ(name, "Tallowby");
    run("close");
}

// Decoration and frames are there for the eye: a reader meets them as what they are, unnamed.
TEST(Decoration, IsReadAsWhatItIs)
{
    struct Ornament
    {
        const char *window, *name, *role;
    };
    const Ornament ornaments[] = {{"tallow", "Frame1", "panel"},      {"tallow", "Label9", "separator"},
                                  {"Form6", "Label2", "separator"},   {"Form6", "Line1", "separator"},
                                  {"welcome", "Label4", "separator"}, {"proj", "Line2", "separator"}};
    for (const char *window : {"Form6", "welcome", "proj"}) {
        run(std::string("open ") + window);
        for (const Ornament &ornament : ornaments) {
            if (ornament.window != std::string(window) && ornament.window != std::string("tallow"))
                continue;
            Accessible object = shownControl(ornament.window, ornament.name);
            ASSERT_TRUE(object) << ornament.name;
            EXPECT_EQ(roleName(object.get()), ornament.role) << ornament.name;
            EXPECT_EQ(ScreenReader::currentName(object.get()), "") << ornament.name;
        }
    }
    run("close");
}

// Change Button's list shows the names as the user edits them, "&" and all; each entry is read
// by its caption and its access key.
TEST(ChangeButtonList, ReadsEachNameAndItsAccessKey)
{
    run("open Form1");
    std::string read;
    for (const Control &control : shownControls()) {
        if (control.window != "Form1" || control.name != "List1")
            continue;
        Accessible list = ScreenReader::at(desktop->program.get(), control.path);
        const int count = atspi_accessible_get_child_count(list.get(), nullptr);
        for (int index = 0; index < count; ++index) {
            Accessible entry(atspi_accessible_get_child_at_index(list.get(), index, nullptr));
            read += ScreenReader::currentName(entry.get()) + " (" +
                    takeText(atspi_accessible_get_description(entry.get(), nullptr)) + ") ";
        }
    }
    EXPECT_EQ(read,
              "Plus (access key P) Minus (access key M) Background (access key B) Places (access key L) "
              "Things (access key T) ");
    run("close");
}

// A step the user takes, and the names a screen reader must hear afterwards, each control by its
// window and design name.
struct Step
{
    std::string command;
    std::vector<std::pair<std::string, std::string>> names;
};

// Everything a screen reader has read of the shown windows, as it keeps it: the first time an
// object is met its name is read.
void readEverything()
{
    for (const Control &control : shownControls())
        if (Accessible object = ScreenReader::at(desktop->program.get(), control.path))
            desktop->reader.keptName(object.get());
}

// The names the reader keeps that the windows no longer show, and the expected names not heard.
std::string staleNames(const Step &step)
{
    std::string stale;
    for (const Control &control : shownControls()) {
        Accessible object = ScreenReader::at(desktop->program.get(), control.path);
        if (!object)
            continue;
        const std::string kept = desktop->reader.keptName(object.get());
        const std::string now = ScreenReader::currentName(object.get());
        if (kept != now)
            stale += control.window + " " + control.name + " kept '" + kept + "', now '" + now + "'\n";
        else if (control.kind == "caption" && !isBar(control) && now != control.caption)
            stale +=
                control.window + " " + control.name + " '" + now + "', shows '" + control.caption + "'\n";
        for (const auto &[name, expected] : step.names)
            if (control.window + " " + control.name == name && kept != expected)
                stale += name + " kept '" + kept + "', expected '" + expected + "'\n";
    }
    return stale;
}

// Renames and view switches, each followed by what the reader must hear: the names it keeps are
// the names the windows show now.
TEST(CachingReader, HearsEveryRenameAndViewSwitch)
{
    const std::vector<Step> steps = {
        {"main", {}},
        {"section 1",
         {{"tallow Text1", "Idea"},
          {"tallow HScroll2", "Confidence for Idea"},
          {"tallow Command1", "RETURN"}}},
        {"section 2", {{"tallow Text2", "Plus"}, {"tallow HScroll2", "Confidence for Plus"}}},
        {"main", {{"tallow Command1", "Idea"}}},
        {"rename 3 Ri&sks", {{"tallow Command3", "Risks"}, {"tallow Text3", "Risks"}}},
        {"section 3", {{"tallow Text3", "Risks"}, {"tallow HScroll2", "Confidence for Risks"}}},
        {"rename 3 Dan&gers", {{"tallow Text3", "Dangers"}, {"tallow HScroll2", "Confidence for Dangers"}}},
        {"section 1", {{"tallow HScroll2", "Confidence for Idea"}}},
        {"main", {}},
        {"chart", {{"tallow Label14(2)", "Dangers"}, {"tallow Label13(2)", "Dangers bar"}}},
        {"rename 2 Ga&ins", {{"tallow Label14(1)", "Gains"}, {"tallow Label13(1)", "Gains bar"}}},
        {"renamelist 7 Fo&lks", {{"tallow Command8", "Folks"}, {"tallow Label14(6)", "Folks"}}},
        {"renamelist 8 To&morrow", {{"tallow menutodo", "Tomorrow"}, {"tallow Label14(7)", "Tomorrow"}}},
        {"chart", {}},
        {"company Acme", {{"tallow Label8", "Acme"}}},
        {"owner Ann", {{"tallow Label17", "by Ann"}}},
        {"review Fine work", {{"tallow Label10", "Fine work"}}},
        {"open Form2", {}},
        {"retitle Fri&ends",
         {{"Form2 Form2", "Friends"},
          {"Form2 Label2", "Friends"},
          {"Form2 unsortedlist", "Friends items"},
          {"Form2 HScroll1", "Confidence for Friends"},
          {"tallow Command8", "Friends"}}},
        {"close", {}},
        {"open proj", {}},
        {"graph design", {}},
        {"graph show", {}},
    };
    for (const Step &step : steps) {
        readEverything();
        run(step.command);
        EXPECT_EQ(staleNames(step), "") << "after " << step.command;
    }
}

// The control of the shown windows by its window and design name.
Accessible shownControl(const std::string &window, const std::string &name)
{
    for (const Control &control : shownControls())
        if (control.window == window && control.name == name)
            return ScreenReader::at(desktop->program.get(), control.path);
    return nullptr;
}

double valueOf(AtspiAccessible *object)
{
    AtspiValue *value = atspi_accessible_get_value_iface(object);
    if (!value)
        return -1;
    const double current = atspi_value_get_current_value(value, nullptr);
    g_object_unref(value);
    return current;
}

int heightOf(AtspiAccessible *object)
{
    AtspiComponent *component = atspi_accessible_get_component_iface(object);
    if (!component)
        return -1;
    AtspiRect *extents = atspi_component_get_extents(component, ATSPI_COORD_TYPE_WINDOW, nullptr);
    const int height = extents ? extents->height : -1;
    g_free(extents);
    g_object_unref(component);
    return height;
}

// A blind user sets a bar's height from the reader: the record, the bar and the changed flag
// follow as after an arrow, and what cannot be a height is brought into range.
TEST(GraphSpinner, IsSetFromTheReader)
{
    runAll({"open proj", "graph design"});
    Accessible spinner = shownControl("proj", "Spin1(3)");
    Accessible bar = shownControl("proj", "Label1(3)");
    ASSERT_TRUE(spinner && bar);
    EXPECT_EQ(roleName(spinner.get()), "spin button");
    AtspiValue *value = atspi_accessible_get_value_iface(spinner.get());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(atspi_value_get_minimum_value(value, nullptr), 0);
    EXPECT_EQ(atspi_value_get_maximum_value(value, nullptr), 100);
    EXPECT_EQ(atspi_value_get_minimum_increment(value, nullptr), 2);
    EXPECT_EQ(atspi_value_get_current_value(value, nullptr), 100);
    const int fullHeight = heightOf(bar.get());

    struct Setting
    {
        double set;
        int stored;
    };
    for (const Setting setting : {Setting{37, 37}, Setting{150, 100}, Setting{-5, 0}, Setting{50, 50}}) {
        EXPECT_TRUE(atspi_value_set_current_value(value, setting.set, nullptr));
        desktop->reader.settle();
        EXPECT_EQ(desktop->windows.askLine("bar 3"), std::to_string(setting.stored) + " changed")
            << setting.set;
        EXPECT_EQ(valueOf(spinner.get()), setting.stored);
        EXPECT_EQ(valueOf(bar.get()), setting.stored);
        EXPECT_NEAR(heightOf(bar.get()), fullHeight * setting.stored / 100.0, 1.5) << setting.set;
    }
    g_object_unref(value);
    run("graph show");
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::cerr << "usage: accessibility_tests WINDOWS-PROGRAM\n";
        return 2;
    }
    auto shared = std::make_unique<Desktop>(argv[1]);
    if (!shared->program) {
        std::cerr << "the windows never reached the accessibility bus\n";
        return 1;
    }
    desktop = shared.get();
    return RUN_ALL_TESTS();
}
