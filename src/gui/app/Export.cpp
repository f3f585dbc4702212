#include "gui/app/Export.h"

#include "gui/app/CommandLine.h"
#include "gui/app/ProgramState.h"
#include "core/document/FileCheck.h"
#include "gui/document/FileCommands.h"
#include "gui/document/ProjectFile.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/ConsoleDialogs.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/MemoryClipboard.h"
#include "gui/platform/OutputFile.h"
#include "gui/platform/PdfPrinter.h"
#include "gui/platform/Platform.h"
#include "gui/platform/QtProgramStarter.h"
#include "gui/platform/QtScreen.h"
#include "gui/platform/SystemPrinter.h"
#include "gui/printing/LinePrinterSink.h"
#include "core/printing/NotebookPrintout.h"
#include "gui/printing/PrintCommand.h"
#include "core/printing/PrintPages.h"
#include "gui/texttools/ClipboardCommands.h"
#include "gui/views/NewsStoryWindow.h"
#include "core/sign/SignClock.h"
#include "core/story/StoryText.h"

#include <QFileInfo>

#include <cstdio>
#include <random>

namespace {

// The main window, never shown, holding the project exactly as Open would show it.
class HiddenProject
{
public:
    HiddenProject()
        : m_platform{m_dialogs, m_clipboard, m_printer, m_starter, m_screen}, m_window(m_state, m_platform)
    {
    }

    // Open's check and its message on standard error when the file is refused (or its name is not
    // UTF-8).
    bool open(const std::string &file)
    {
        if (!m_window.fileCommands().acceptsOutsideName(file))
            return false;
        const QString path = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
        const FileCheck check = ProjectFile::check(path);
        const bool loaded = check == FileCheck::Accepted && m_window.fileCommands().load(path);
        if (!loaded)
            m_dialogs.message(QString::fromLatin1(fileCheckMessage(
                                  check == FileCheck::Accepted ? FileCheck::InvalidFormat : check)),
                              MessageIcon::Stop, MessageButtons::Ok);
        return loaded;
    }

    MainWindow &window() { return m_window; }
    Platform &platform() { return m_platform; }
    MemoryClipboard &clipboard() { return m_clipboard; }

private:
    ConsoleDialogs m_dialogs;
    MemoryClipboard m_clipboard;
    SystemPrinter m_printer;
    QtProgramStarter m_starter;
    QtScreen m_screen;
    Platform m_platform;
    ProgramState m_state;
    MainWindow m_window;
};

StoryText::RandomDraw drawFor(const CommandLine &line)
{
    if (!line.seed)
        return clockSeededDraw();
    auto engine = std::make_shared<std::mt19937>(*line.seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

constexpr int textPageLines = 60;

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

bool writeFile(const QString &path, const QByteArray &bytes)
{
    OutputFile file(path);
    return file.open() && file.write(bytes.constData(), bytes.size()) && file.commit();
}

int cannotWrite(const std::string &output)
{
    std::fprintf(stderr, "tallowby: could not write %s\n", output.c_str());
    return 1;
}

} // namespace

int Export::printTo(const CommandLine &line)
{
    HiddenProject project;
    // An output name that is not UTF-8 would be written under another name.
    if (!project.open(line.file) || !project.window().fileCommands().acceptsOutsideName(line.output))
        return 2;
    const QString output = QString::fromStdString(line.output);
    if (output.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        PdfPrinter pdf(output, PrintCommand::documentTitle(project.window()));
        LinePrinterSink sink(pdf);
        const PrintFailure failure = PrintCommand::printNotebook(
            project.window(), project.platform(), line.article,
            NotebookPrintout::pageLengthFor(pdf.linesPerPage()), sink, drawFor(line));
        return failure == PrintFailure::None ? 0 : cannotWrite(line.output);
    }
    PrintPages pages;
    PrintCommand::printNotebook(project.window(), project.platform(), line.article,
                                NotebookPrintout::pageLengthFor(textPageLines), pages, drawFor(line));
    return writeFile(output, asText(pages.pages())) ? 0 : cannotWrite(line.output);
}

int Export::story(const CommandLine &line)
{
    HiddenProject project;
    if (!project.open(line.file))
        return 2;
    NewsStoryWindow::prepareBylineCopy(project.window().state());
    NewsStoryWindow page(project.window(), project.platform(), drawFor(line));
    ClipboardCommands::copyWrapped(project.clipboard(), StoryText::article(page.page()));
    const QByteArray text = project.clipboard().text().toUtf8();
    if (std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout) != std::size_t(text.size()) ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tallowby: could not write the story to standard output\n");
        return 1;
    }
    return 0;
}
