/*
 * Turns the argument list into a CommandLine in two passes. parse() lets QCommandLineParser split
 * the text, then chooses a mode and checks the options against each other; the first rule broken
 * ends it through refused(), which keeps what was gathered so far. takeRawNames() works on that
 * result: it needs the names parse() stored, so it has to run afterwards, and it swaps in the
 * original bytes of those that were not UTF-8.
 */
#include "gui/app/CommandLine.h"

#include "core/document/FileNames.h"

#include <QCommandLineParser>

namespace {

// The options QGuiApplication and QApplication take for themselves; the parser only has to let
// them through, with their values.
const char *const qtOptionsWithValue[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                          "display",         "geometry",           "title",         "name",
                                          "style",           "stylesheet",         "qmljsdebugger"};
const char *const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void addQtOptions(QCommandLineParser &parser)
{
    auto hidden = [&parser](QCommandLineOption option) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    // The value name is what makes an option take a value. Without it "-platform xcb" would leave
    // "xcb" behind as a positional argument, and it would be taken for the project file.
    for (const char *name : qtOptionsWithValue)
        hidden(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    // No value name here, so in "-reverse plan.kov" the file stays the project.
    for (const char *name : qtFlags)
        hidden(QCommandLineOption(QString::fromLatin1(name)));
}

// Takes the line by value and returns it, so the usage text and the names already read stay in the
// refusal.
CommandLine refused(CommandLine line, const QString &why)
{
    line.mode = CommandLine::Mode::Invalid;
    line.error = why.toStdString();
    return line;
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A notebook for planning one project at a time."));
    // Qt's own options are written with one dash, so every option may be.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits."));
    const QCommandLineOption printTo(
        QStringLiteral("print-to"),
        QStringLiteral(
            "Writes the print-out of <project> to <out> without a window: a PDF when <out> ends in "
            ".pdf, otherwise text. \"-\" is standard output."),
        QStringLiteral("out"));
    const QCommandLineOption article(QStringLiteral("article"),
                                     QStringLiteral("With --print-to: prints the newspaper article too."));
    const QCommandLineOption story(QStringLiteral("story"),
                                   QStringLiteral("Writes the news story of <project> to standard output."));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QStringLiteral("With --story or --print-to: makes the story's random choices repeatable."),
        QStringLiteral("number"));
    parser.addOptions({help, version, printTo, article, story, seed});
    addQtOptions(parser);
    parser.addPositionalArgument(QStringLiteral("project"),
                                 QStringLiteral("The .kov file to open or export."),
                                 QStringLiteral("[project]"));

    CommandLine line;
    // Filled before anything can be refused, because a refusal is shown together with the usage
    // text.
    line.usage = parser.helpText().toStdString();
    if (!parser.parse(arguments))
        return refused(line, parser.errorText());
    line.platform = parser.value(QStringLiteral("platform")).toStdString();
    line.display = parser.value(QStringLiteral("display")).toStdString();
    // Help, then version, return before the options are checked against each other, so "--help
    // --story --print-to x" still shows the help. An unknown option has already been refused
    // above.
    if (parser.isSet(help)) {
        line.mode = Mode::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.mode = Mode::Version;
        return line;
    }
    if (parser.isSet(printTo) && parser.isSet(story))
        return refused(line, QStringLiteral("--print-to and --story cannot be used together"));
    if (parser.isSet(printTo)) {
        line.mode = Mode::PrintTo;
        line.output = parser.value(printTo).toStdString();
    } else if (parser.isSet(story)) {
        line.mode = Mode::Story;
    }
    line.article = parser.isSet(article);
    if (parser.isSet(seed)) {
        bool ok = false;
        // toUInt() gives 0 for text, a negative number or one too large, so only ok tells these
        // from a real "--seed 0".
        line.seed = parser.value(seed).toUInt(&ok);
        if (!ok)
            return refused(line, QStringLiteral("--seed needs a whole number"));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refused(line, QStringLiteral("only one project file can be given"));
    // An empty argument leaves the name empty and counts as no file: a window opens without one,
    // an export is refused below.
    if (!files.isEmpty())
        line.file = files.front().toStdString();
    if (line.mode != Mode::Window && line.file.empty())
        return refused(line, QStringLiteral("a project file is needed"));
    if (line.article && line.mode != Mode::PrintTo)
        return refused(line, QStringLiteral("--article goes with --print-to"));
    // Tests whether a seed was given, not its value, so "--seed 0" without an export is refused as
    // well.
    if (line.seed && line.mode == Mode::Window)
        return refused(line, QStringLiteral("--seed goes with --story or --print-to"));
    return line;
}

void CommandLine::takeRawNames(const std::vector<std::string> &rawArguments)
{
    for (const std::string &argument : rawArguments) {
        // Valid UTF-8 came through Qt's text unchanged, so there is nothing to take back.
        if (FileNames::isValidUtf8(argument))
            continue;
        // The name itself, or the value of an option written "--print-to=OUT".
        const std::string::size_type equals = argument.find('=');
        // The whole argument covers a project name and "--print-to OUT". The first "=" is the
        // option's own, so "--print-to=a=b" yields "a=b". Without "=" the second candidate is
        // empty and matches nothing, as both tests below skip empty names.
        for (const std::string &raw :
             {argument, equals == std::string::npos ? std::string() : argument.substr(equals + 1)}) {
            // The text Qt made of it, as parse() was given it.
            const std::string asText = QString::fromLocal8Bit(raw.c_str()).toStdString();
            // In a UTF-8 locale a stray byte such as 0xE9 became a replacement character in the
            // parsed name. Converting the raw bytes the same way gives equal text, which shows
            // that this argument is where the name came from.
            if (!file.empty() && asText == file)
                file = raw;
            if (!output.empty() && asText == output)
                output = raw;
        }
    }
}
