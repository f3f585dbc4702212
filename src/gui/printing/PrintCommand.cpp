#include "gui/printing/PrintCommand.h"

#include "gui/app/ProgramState.h"
#include "core/document/DefaultTexts.h"
#include "core/document/FieldText.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Dialogs.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"
#include "gui/platform/PdfPrinter.h"
#include "gui/platform/Platform.h"
#include "gui/platform/QtPrinterChoice.h"
#include "gui/printing/LinePrinterSink.h"
#include "core/printing/NotebookPrintout.h"
#include "core/printing/PrintSource.h"
#include "gui/views/NewsStoryWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace {

std::string read(const QString &controlText)
{
    return ControlText::toFileText(controlText);
}

PrintSource printSource(MainWindow &main)
{
    PrintSource source;
    source.title = main.projectTitleFileText();
    source.companyLine = read(main.Label8->text());
    source.ownerLine = read(main.Label17->text());
    source.ratingText = read(main.Label1->text());
    source.overallText = read(main.Label5->text());
    source.sectionNames[0] = read(main.Command1->text());
    for (int section = 2; section <= 7; ++section)
        source.sectionNames[section - 1] = read(main.sectionButton(section)->text());
    source.sectionNames[7] = read(main.menutodo->text());
    for (int section = 1; section <= 6; ++section)
        source.texts[section - 1] = main.sectionFileText(section);
    return source;
}

// The story is written as its window loads, hidden, and the window goes again once read.
PrintedArticle newsArticle(MainWindow &main, Platform &platform, const StoryText::RandomDraw &draw)
{
    NewsStoryWindow::prepareBylineCopy(main.state());
    const NewsStoryWindow news(main, platform, draw);
    const StoryPage &page = news.page();
    return {page.masthead, page.headline, page.paragraph1, page.paragraph2};
}

// The project's own name with ".pdf", beside it; an untitled project is named by its title.
QString suggestedPdfName(MainWindow &main)
{
    const std::string &current = main.state().currentFileName;
    const bool untitled = current == DefaultTexts::untitled;
    const QFileInfo project(QString::fromStdString(current));
    QString base = untitled ? PrintCommand::documentTitle(main) : project.completeBaseName();
    // A title may hold a slash, which no file name can.
    base.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (base.isEmpty())
        base = QStringLiteral("Tallowby");
    const QString name = base + QStringLiteral(".pdf");
    return untitled ? name : project.dir().filePath(name);
}

std::optional<QString> askPdfFileName(MainWindow &main, Dialogs &dialogs)
{
    FileDialogSettings settings;
    settings.initialName = suggestedPdfName(main);
    settings.title = QStringLiteral("Tallowby Print to PDF");
    settings.defaultExtension = QStringLiteral("pdf");
    settings.filter = QStringLiteral("PDF|*.pdf");
    settings.confirmOverwrite = true;
    return dialogs.saveFileName(settings);
}

void printTo(LinePrinter &printer, int linesPerPage, MainWindow &main, Platform &platform, bool withArticle)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    LinePrinterSink sink(printer);
    const PrintFailure failure = PrintCommand::printNotebook(
        main, platform, withArticle, NotebookPrintout::pageLengthFor(linesPerPage), sink);
    QGuiApplication::restoreOverrideCursor();
    if (failure != PrintFailure::None)
        platform.dialogs.message(QString::fromStdString(NotebookPrintout::failureMessage(failure)),
                                 MessageIcon::None, MessageButtons::Ok);
}

} // namespace

PrintFailure PrintCommand::printNotebook(MainWindow &main, Platform &platform, bool withArticle, int pageLength,
                                         LineSink &sink, const StoryText::RandomDraw &draw)
{
    NotebookPrintout::ArticleSource article;
    if (withArticle)
        article = [&main, &platform, &draw] { return newsArticle(main, platform, draw); };
    return NotebookPrintout::print(printSource(main), main.state().record, article, pageLength, sink);
}

QString PrintCommand::documentTitle(MainWindow &main)
{
    return ControlText::toControlText(FieldText::trimBlanks(main.projectTitleFileText()));
}

void PrintCommand::run(MainWindow &main, Platform &platform)
{
    QtPrinterChoice printers;
    run(main, platform, printers);
}

void PrintCommand::run(MainWindow &main, Platform &platform, PrinterChoice &printers)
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

    if (printers.hasPrinter()) {
        printTo(platform.printer, printers.defaultPrinterLines(), main, platform, withArticle);
        return;
    }
    const std::optional<QString> fileName = askPdfFileName(main, dialogs);
    if (!fileName)
        return;
    PdfPrinter pdf(*fileName, documentTitle(main));
    printTo(pdf, pdf.linesPerPage(), main, platform, withArticle);
}
