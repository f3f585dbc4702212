/*
 * Runs an export from the command line without a window. Both entry points read the project into a
 * fresh ProgramState, with refusals going to ConsoleDialogs, and then build their output from a
 * ShownDocument opened on that record, so reading has to succeed first. printTo() sends the
 * print-out either straight to a PDF printer or into pages held in memory that are then written as
 * text; story() writes to standard output. drawFor() supplies the random draws for both.
 */
#include "gui/app/Export.h"

#include "core/document/FileCheck.h"
#include "core/document/FileNames.h"
#include "core/document/ShownDocument.h"
#include "core/printing/NotebookPrintout.h"
#include "core/printing/PrintPages.h"
#include "core/sign/SignClock.h"
#include "core/story/StoryText.h"
#include "gui/app/CommandLine.h"
#include "gui/document/ProgramState.h"
#include "gui/document/ProjectFile.h"
#include "gui/platform/ConsoleDialogs.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/MemoryClipboard.h"
#include "gui/platform/OutputFile.h"
#include "gui/platform/PdfPrinter.h"
#include "gui/printing/LinePrinterSink.h"
#include "gui/printing/PrintCommand.h"
#include "gui/texttools/ClipboardCommands.h"
#include "gui/views/NewsStory.h"

#include <QFileInfo>

#include <cstdio>
#include <optional>
#include <random>

namespace {

// Open's checks, with their messages on standard error: the name's bytes must be UTF-8 (a name
// that is not would be read or written under another one).
bool acceptsName(Dialogs &dialogs, const std::string &name)
{
    if (FileNames::isValidUtf8(name))
        return true;
    dialogs.message(QStringLiteral("File name is not valid UTF-8"), MessageIcon::Stop, MessageButtons::Ok);
    return false;
}

// The project as Open reads it; false, with Open's message, when the file is refused.
bool readProject(Dialogs &dialogs, const std::string &file, ProjectRecord &record)
{
    if (!acceptsName(dialogs, file))
        return false;
    const QString path = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
    const FileCheck check = ProjectFile::check(path);
    // A file can pass the check and still fail to read; that case is reported below as an invalid
    // format, since the check itself has no failure to name.
    if (check == FileCheck::Accepted && ProjectFile::read(path, record))
        return true;
    dialogs.message(QString::fromLatin1(
                        fileCheckMessage(check == FileCheck::Accepted ? FileCheck::InvalidFormat : check)),
                    MessageIcon::Stop, MessageButtons::Ok);
    return false;
}

StoryText::RandomDraw drawFor(const CommandLine &line)
{
    if (!line.seed)
        return clockSeededDraw();
    // Shared, so that copies of the returned function advance one engine. With an engine in each
    // copy, every copy would start the same sequence again. Draws lie from 0 up to but not
    // including 1.
    auto engine = std::make_shared<std::mt19937>(*line.seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

constexpr int textPageLines = 60;

// The form feed stands between pages only: pages {a, b} and {c} become "a\r\nb\r\n\fc\r\n".
QByteArray asText(const std::vector<std::vector<std::string>> &pages)
{
    QByteArray text;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0)
            text += '\f';
        for (const std::string &line : pages[page])
            text += ControlText::toControlText(line).toUtf8() + "\r\n";
    }
    return text;
}

// The reason when the file could not be written, nothing when it was.
std::optional<QString> writeFile(const QString &path, const QByteArray &bytes)
{
    OutputFile file(path);
    // Each step runs only when the one before it succeeded, so a file whose write failed is never
    // committed.
    if (file.open() && file.write(bytes.constData(), bytes.size()) && file.commit())
        return std::nullopt;
    return file.failure();
}

int cannotWrite(const std::string &output, const QString &reason)
{
    std::fprintf(stderr, "tallowby: could not write %s: %s\n", output.c_str(), qPrintable(reason));
    return 1;
}

} // namespace

int Export::printTo(const CommandLine &line)
{
    ConsoleDialogs dialogs;
    ProgramState state;
    // The project is read before the output name is looked at, so when both are bad only the
    // project is reported. Either one ends with status 2.
    if (!readProject(dialogs, line.file, state.document.record()) || !acceptsName(dialogs, line.output))
        return 2;
    const ShownDocument shown = ShownDocument::opened(state.document.record());
    const QString output = QString::fromStdString(line.output);
    // Case does not matter, so "Plan.PDF" is a PDF too; "-" falls through to the text branch.
    if (output.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        PdfPrinter pdf(output, PrintCommand::documentTitle(shown));
        LinePrinterSink sink(pdf);
        // The page length follows from the lines the PDF page holds, where the text branch uses a
        // fixed count.
        const PrintFailure failure = PrintCommand::printNotebook(
            shown, state, line.article, NotebookPrintout::pageLengthFor(pdf.linesPerPage()), sink,
            drawFor(line));
        return failure == PrintFailure::None ? 0 : cannotWrite(line.output, pdf.failure());
    }
    // The pages are collected in full first, so the output is not opened until the whole print-out
    // exists.
    PrintPages pages;
    PrintCommand::printNotebook(shown, state, line.article, NotebookPrintout::pageLengthFor(textPageLines),
                                pages, drawFor(line));
    const std::optional<QString> failure = writeFile(output, asText(pages.pages()));
    return failure ? cannotWrite(line.output, *failure) : 0;
}

int Export::story(const CommandLine &line)
{
    ConsoleDialogs dialogs;
    ProgramState state;
    if (!readProject(dialogs, line.file, state.document.record()))
        return 2;
    NewsStory::prepareBylineCopy(state);
    const StoryPage page =
        NewsStory::write(ShownDocument::opened(state.document.record()), state, drawFor(line));
    // copyWrapped() delivers its text to a clipboard, so a local one receives it here and is read
    // straight back.
    MemoryClipboard clipboard;
    ClipboardCommands::copyWrapped(clipboard, StoryText::article(page));
    const QByteArray text = clipboard.text().toUtf8();
    // fwrite() may only fill the buffer, and a full disk can first show at the flush. Without the
    // flush the run could return 0 for a story that was lost. An empty story passes, as 0 bytes
    // are asked for and written.
    if (std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout) != std::size_t(text.size()) ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tallowby: could not write the story to standard output\n");
        return 1;
    }
    return 0;
}
