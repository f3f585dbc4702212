/*
 * Asks whether to print and whether to add the news article, then sends the notebook as lines
 * either to the default printer or to a PDF file. Both ways meet in printTo, which wraps the
 * chosen printer as a line sink and hands it to printNotebook, the part that needs no dialogs. The
 * page length must be taken from the same destination that receives the lines. An open text view
 * is closed before the document is read, because the print-out follows what the main window shows.
 */
#include "gui/printing/PrintCommand.h"

#include "core/document/DefaultTexts.h"
#include "core/document/FieldText.h"
#include "core/document/ShownDocument.h"
#include "core/printing/NotebookPrintout.h"
#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/ModulePrinterChoice.h"
#include "gui/platform/PdfPrinter.h"
#include "gui/platform/Platform.h"
#include "gui/printing/LinePrinterSink.h"
#include "gui/views/NewsStory.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <optional>

namespace {

// The story is composed as the news window would compose it on loading, and kept by no window.
PrintedArticle newsArticle(const ShownDocument &shown, ProgramState &state, const StoryText::RandomDraw &draw)
{
    // Both calls work on the same state, so the byline copy is prepared before the story is
    // written from it.
    NewsStory::prepareBylineCopy(state);
    const StoryPage page = NewsStory::write(shown, state, draw);
    return {page.masthead, page.headline, page.paragraph1, page.paragraph2};
}

// The project's own name with ".pdf", beside it; an untitled project is named by its title.
QString suggestedPdfName(MainWindowInterface &main)
{
    // A project "/home/a/notes.v2.kov" gives "/home/a/notes.v2.pdf": only the last suffix is
    // dropped and the folder is kept. An untitled project has no folder yet, so it yields a bare
    // file name.
    const std::string &current = main.state().document.fileName();
    const bool untitled = current == DefaultTexts::untitled;
    const QFileInfo project(QString::fromStdString(current));
    QString base = untitled ? PrintCommand::documentTitle(main.shownDocument()) : project.completeBaseName();
    // A title may hold a slash, which no file name can.
    base.replace(QLatin1Char('/'), QLatin1Char('-'));
    // Reached by an untitled project whose title is blank, or by a file such as ".kov" that has
    // nothing before its dot. Without this the suggestion would be a bare ".pdf".
    if (base.isEmpty())
        base = QStringLiteral("Tallowby");
    const QString name = base + QStringLiteral(".pdf");
    return untitled ? name : project.dir().filePath(name);
}

// A result without a value makes run stop quietly, with no message and no print-out.
std::optional<QString> askPdfFileName(MainWindowInterface &main, Dialogs &dialogs)
{
    FileDialogSettings settings;
    settings.initialName = suggestedPdfName(main);
    settings.title = QStringLiteral("Tallowby Print to PDF");
    settings.defaultExtension = QStringLiteral("pdf");
    settings.filter = QStringLiteral("PDF|*.pdf");
    // Nothing in this command checks for an existing file, so the question about overwriting is
    // left to the dialog.
    settings.confirmOverwrite = true;
    return dialogs.saveFileName(settings);
}

// The sink only borrows the printer, which must live until this call returns. Qt stacks override
// cursors, so each set needs its restore: a return added between the two would leave the wait
// cursor on. It is restored before any failure message, so the user answers that with the normal
// cursor.
void printTo(LinePrinter &printer, int linesPerPage, MainWindowInterface &main, Platform &platform,
             bool withArticle)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    LinePrinterSink sink(printer);
    const PrintFailure failure = PrintCommand::printNotebook(
        main.shownDocument(), main.state(), withArticle, NotebookPrintout::pageLengthFor(linesPerPage), sink);
    QGuiApplication::restoreOverrideCursor();
    if (failure != PrintFailure::None)
        platform.dialogs.message(QString::fromStdString(NotebookPrintout::failureMessage(failure)),
                                 MessageIcon::None, MessageButtons::Ok);
}

} // namespace

// The article source stays empty when no article is wanted. Otherwise it composes the story when
// it is called, not here, and it captures its arguments by reference, so it must not be kept after
// print returns.
PrintFailure PrintCommand::printNotebook(const ShownDocument &shown, ProgramState &state, bool withArticle,
                                         int pageLength, LineSink &sink, const StoryText::RandomDraw &draw)
{
    NotebookPrintout::ArticleSource article;
    if (withArticle)
        article = [&shown, &state, &draw] { return newsArticle(shown, state, draw); };
    return NotebookPrintout::print(shown, state.document.record(), article, pageLength, sink);
}

// Blanks are trimmed first, so a title of nothing but blanks comes out empty; suggestedPdfName
// relies on its fallback for that case.
QString PrintCommand::documentTitle(const ShownDocument &shown)
{
    return ControlText::toControlText(FieldText::trimBlanks(shown.title));
}

void PrintCommand::run(MainWindowInterface &main, Platform &platform)
{
    ModulePrinterChoice printers;
    run(main, platform, printers);
}

// No, Cancel and a closed first question all end the command before anything changes. The second
// question differs: No there still prints, only without the article.
void PrintCommand::run(MainWindowInterface &main, Platform &platform, PrinterChoice &printers)
{
    Dialogs &dialogs = platform.dialogs;
    if (dialogs.message(QStringLiteral("Ready to Print?"), MessageIcon::Question,
                        MessageButtons::YesNoCancel) != MessageAnswer::Yes)
        return;
    const MessageAnswer article = dialogs.message(QStringLiteral("Print Newspaper article too?"),
                                                  MessageIcon::Question, MessageButtons::YesNo);
    // Closing the question is not an answer to it: nothing is printed.
    if (article == MessageAnswer::NoButton)
        return;
    const bool withArticle = article == MessageAnswer::Yes;
    // The ratings name section 1 by its button, which a text view shows as RETURN.
    if (main.isTextViewOpen())
        main.returnToMainView();

    // The PDF way is taken only when there is no printer at all, never as a second try after a
    // failed print-out.
    if (printers.hasPrinter()) {
        printTo(platform.printer, printers.defaultPrinterLines(), main, platform, withArticle);
        return;
    }
    const std::optional<QString> fileName = askPdfFileName(main, dialogs);
    if (!fileName)
        return;
    PdfPrinter pdf(*fileName, documentTitle(main.shownDocument()));
    printTo(pdf, pdf.linesPerPage(), main, platform, withArticle);
}
