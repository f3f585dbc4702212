/*
 * Drives the print command with scripted answers to its questions and checks the print-out it
 * makes. With a printer present, a fake records each call as text, such as "line:...", "empty",
 * "page" or "end", so tests can compare positions and whole lists. With none, the print-out goes
 * to a real PDF that pdftotext reads back. Answers have to be queued before print(), since the
 * command takes them as it asks: whether to print, whether to add the article and, for a PDF, a
 * file name.
 */
#include "gui/printing/PrintCommand.h"
#include "CaseName.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/PrinterChoice.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands for the system's printers. By default one is present with pages of 60 lines; tests clear
// printerPresent to get a PDF or lower lines to force a page break.
class FakePrinterChoice : public PrinterChoice
{
public:
    bool hasPrinter() override { return printerPresent; }
    int defaultPrinterLines() override { return lines; }

    bool printerPresent = true;
    int lines = 60;
};

// Whether a news window got any event while this watched the application's events: one gets some as
// it is made, even when it is never shown.
class NewsWindowWatch : public QObject
{
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once true it stays true, so one early event is enough. The base class then lets the
        // event through, so watching does not alter the run.
        seen = seen || watched->objectName() == QLatin1String("Form6");
        return QObject::eventFilter(watched, event);
    }
};

// The lines as the fake printer records them, for a document titled "Bridge plan".
const QStringList header = {"empty",
                            "empty",
                            "empty",
                            "empty",
                            "line:   Bridge plan         (1.)",
                            "line:   Corvane",
                            "line:   by The Project VP",
                            "empty"};

class PrintCommandTest : public ::testing::Test
{
protected:
    void SetUp() override { showProjectTitle(main, "Bridge plan"); }

    // Replaces what was queued, in the order the questions come: {Yes, No} agrees to print and
    // declines the article.
    void answer(std::initializer_list<MessageAnswer> answers)
    {
        fake.dialogs.messageAnswers.assign(answers.begin(), answers.end());
    }

    // Watches the application's events only while the command runs, so events from building the
    // main window do not reach the watcher.
    void print()
    {
        qApp->installEventFilter(&newsWindow);
        PrintCommand::run(main, fake.platform, printers);
        qApp->removeEventFilter(&newsWindow);
    }

    QStringList printed() const { return fake.printer.calls; }

    std::vector<QString> messageTexts() const
    {
        std::vector<QString> texts;
        for (const FakeDialogs::Message &message : fake.dialogs.messages)
            texts.push_back(message.text);
        return texts;
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    FakePrinterChoice printers;
    NewsWindowWatch newsWindow;
};

struct DeclinedCase
{
    const char *name;
    MessageAnswer answer;
};

class DeclinedPrintTest : public PrintCommandTest, public ::testing::WithParamInterface<DeclinedCase>
{
};

TEST_P(DeclinedPrintTest, OnlyYesToTheFirstQuestionPrints)
{
    answer({GetParam().answer});
    print();
    // A single message shows that the article question is not reached.
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "Ready to Print?");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(printed().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, DeclinedPrintTest,
                         ::testing::Values(DeclinedCase{"No", MessageAnswer::No},
                                           DeclinedCase{"Cancel", MessageAnswer::Cancel},
                                           DeclinedCase{"Closed", MessageAnswer::NoButton}),
                         CaseName());

// Closing the article question is no answer to it: no print-out without the article either.
TEST_F(PrintCommandTest, ArticleQuestionClosedUnansweredPrintsNothing)
{
    answer({MessageAnswer::Yes, MessageAnswer::NoButton});
    print();
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[1].text, "Print Newspaper article too?");
    EXPECT_TRUE(printed().isEmpty());
}

TEST_F(PrintCommandTest, PrintsTheNotebookOnTheDefaultPrinter)
{
    answer({MessageAnswer::Yes, MessageAnswer::No});
    // Section 2 is Plus. The other sections have no text and so get no heading, only their line
    // among the ratings.
    showSectionFileText(main, 2, "Sell ice");
    print();

    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[1].text, "Print Newspaper article too?");
    EXPECT_EQ(fake.dialogs.messages[1].icon, MessageIcon::Question);
    EXPECT_EQ(fake.dialogs.messages[1].buttons, MessageButtons::YesNo);
    // The header takes 8 calls, the ratings 12 and the one section with text 4, so with "end" the
    // print-out has 25 calls. The failure cases further down count on these positions.
    const QStringList expected = header + QStringList{"line:   Project Rating:        100%",
                                                      "line:   Confidence ratings",
                                                      "line:   Overall:               100%",
                                                      "line:   Idea                     100%",
                                                      "line:   Plus                     100%",
                                                      "line:   Minus                    100%",
                                                      "line:   Background               100%",
                                                      "line:   Places                   100%",
                                                      "line:   Things                   100%",
                                                      "line:   People                   100%",
                                                      "line:   To Do                    100%",
                                                      "empty",
                                                      "line:   Plus",
                                                      "line:   Sell ice",
                                                      "empty",
                                                      "empty",
                                                      "end"};
    EXPECT_EQ(printed(), expected);
}

TEST_F(PrintCommandTest, ReturnsToTheMainViewBeforePrinting)
{
    answer({MessageAnswer::Yes, MessageAnswer::No});
    // Leaves the text view open, so closing it is up to the command.
    openSection(main, 1);
    QTest::keyClicks(sectionBox(main, 1), "Sell ice");
    print();
    EXPECT_FALSE(main.isTextViewOpen());
    EXPECT_TRUE(printed().contains("line:   Idea                     100%"));
    EXPECT_TRUE(printed().contains("line:Bridge plan"));
}

TEST_F(PrintCommandTest, RatingsShowTheMainWindowsValues)
{
    answer({MessageAnswer::Yes, MessageAnswer::No});
    control<QScrollBar>(main, "HScroll1")->setValue(42);
    state.document.setConfidence(2, 50);
    print();
    const QString overall = control<QLabel>(main, "Label5")->text();
    // Positions count from 0 and the header fills 0 to 7, so 8 is the first line of the ratings
    // and 12 is the second section's.
    EXPECT_EQ(printed().at(8), "line:   Project Rating:        42%");
    EXPECT_EQ(printed().at(10), "line:   Overall:               " + overall + "%");
    // Section values are right-aligned to three digits, so 50% has one more blank in front than
    // 100%. The project rating above is not padded that way.
    EXPECT_EQ(printed().at(12), "line:   Plus                      50%");
}

TEST_F(PrintCommandTest, ArticleIsWrittenAsTheStoryWithoutANewsWindow)
{
    answer({MessageAnswer::Yes, MessageAnswer::Yes});
    // Changed with no story since: the headline still gets the shortened name.
    state.document.setOwnerName("Ann Marie Jones-Smith");
    showProjectTitle(main, "Bridge plan");
    print();

    const qsizetype masthead = printed().indexOf("line: CORVANE PRESS");
    // No section has text, so the article follows the 8 header and 12 ratings calls directly.
    ASSERT_EQ(masthead, 20);
    // The headline takes the first name only, in capitals, while the story below prints the
    // owner's full name.
    EXPECT_TRUE(printed().at(21).startsWith("line:    ANN'S \"BRIDGE PLAN\"  IS A MONSTOR HIT"))
        << printed().at(21).toStdString();
    EXPECT_EQ(printed().at(22), "empty");
    EXPECT_TRUE(printed().at(23).startsWith("line:       Ann Marie Jones-Smith's  new project"));
    EXPECT_EQ(printed().back(), "end");
    // Writing the story kept the full owner name for the next one.
    EXPECT_EQ(state.bylineCopy, "Ann Marie Jones-Smith");
    EXPECT_FALSE(newsWindow.seen);
}

struct FailureCase
{
    const char *name;
    int failingCall; // counting from 1
    QString message;
};

class PrinterFailureTest : public PrintCommandTest, public ::testing::WithParamInterface<FailureCase>
{
};

// Calls: 1-8 the header, 9-20 the ratings, 21 the heading, 22 the text, 23 the block's empty line,
// 24 the empty line after the block, 25 the end of the document.
TEST_P(PrinterFailureTest, FirstFailureEndsThePrintOutWithItsMessage)
{
    answer({MessageAnswer::Yes, MessageAnswer::No});
    showSectionFileText(main, 2, "Sell ice");
    fake.printer.failFromCall = GetParam().failingCall;
    print();

    // The two questions come first, so the error is the third message.
    ASSERT_EQ(fake.dialogs.messages.size(), 3u);
    EXPECT_EQ(fake.dialogs.messages[2].text, GetParam().message);
    EXPECT_EQ(fake.dialogs.messages[2].icon, MessageIcon::None);
    EXPECT_EQ(fake.dialogs.messages[2].buttons, MessageButtons::Ok);
    // Nothing more is printed; the document is still ended, sending what was printed.
    ASSERT_GE(printed().size(), GetParam().failingCall);
    // The fake records a failing call too. Call 5 stands at index 4, so mid(5) is what came after
    // it: just "end". When call 25 fails, "end" is itself the failing call and nothing follows.
    EXPECT_EQ(printed().mid(GetParam().failingCall).join(','), GetParam().failingCall < 25 ? "end" : "");
    EXPECT_EQ(printed().back(), "end");
}

// The text is compared exactly, and the empty line that closes a section's block reports in lower
// case, unlike the others.
INSTANTIATE_TEST_SUITE_P(Calls, PrinterFailureTest,
                         ::testing::ValuesIn(std::vector<FailureCase>{
                             {"FirstHeaderLine", 1, "Printer Error"},
                             {"HeaderTitle", 5, "Printer Error"},
                             {"HeaderLastEmptyLine", 8, "Printer Error"},
                             {"RatingsFirstLine", 9, "Printer Error"},
                             {"RatingsEmptyLine", 20, "Printer Error"},
                             {"Heading", 21, "Printer Error"},
                             {"TextLine", 22, "Printer Error"},
                             {"EmptyLineClosingTheBlock", 23, "printer error"},
                             {"EmptyLineAfterTheBlock", 24, "Printer Error"},
                             {"EndOfTheDocument", 25, "Printer Error"},
                         }),
                         CaseName());

// The first run prints without failure to find where the page break falls; the second fails from
// that call on. Since the same content is printed twice, the calls up to there are the same.
TEST_F(PrintCommandTest, FailingNewPageEndsThePrintOut)
{
    answer({MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Yes, MessageAnswer::No});
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line\r\n";
    // 40 lines and "last" make 41, more than the 30 lines a page now holds, so a break is certain.
    showSectionFileText(main, 2, text + "last");
    printers.lines = 30;
    print();
    const qsizetype newPage = printed().indexOf("page");
    ASSERT_GT(newPage, 0);

    fake.printer.calls.clear();
    // Call numbers count from 1 and indexes from 0, hence the 1 added. The record is emptied first
    // so that both runs count from the same start.
    fake.printer.failFromCall = newPage + 1;
    print();
    EXPECT_EQ(printed().mid(newPage).join(','), "page,end");
    EXPECT_EQ(fake.dialogs.messages.back().text, "Printer Error");
}

TEST_F(PrintCommandTest, FailureBeforeTheArticleWritesNoStory)
{
    answer({MessageAnswer::Yes, MessageAnswer::Yes});
    const auto newsValues = state.newsValues;
    // The third call is still in the header, long before the article would be written.
    fake.printer.failFromCall = 3;
    print();
    EXPECT_EQ(state.newsValues, newsValues);
    EXPECT_EQ(fake.dialogs.messages.back().text, "Printer Error");
}

// Without any printer the print-out goes into a PDF file; pdftotext reads it back.
class PdfPrintTest : public PrintCommandTest
{
protected:
    // Answers yes to printing and no to the article for each PDF test. Skipping here keeps the
    // test body from running, so nothing tries to start a missing pdftotext.
    void SetUp() override
    {
        PrintCommandTest::SetUp();
        printers.printerPresent = false;
        answer({MessageAnswer::Yes, MessageAnswer::No});
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }

    // The text of each page, as pdftotext lays it out.
    QStringList pdfPages() const
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar('\f'));
        // pdftotext ends each page with a form feed, so two pages split into three parts with the
        // last one empty. Only that one is dropped; an empty page before it still counts.
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    // Blanks collapsed, so columns set in a proportional font still compare, and ligatures such
    // as "fi" taken apart again.
    static QString simplified(const QString &text)
    {
        return text.normalized(QString::NormalizationForm_KC).simplified();
    }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("notebook.pdf"));
};

TEST_F(PdfPrintTest, AsksForAFileAndPrintsThere)
{
    fake.dialogs.saveAnswers.push_back(path);
    state.document.setConfidence(3, 5);
    // The document keeps file text, so the accented name is converted on the way in and has to
    // come out of the PDF as the same letter.
    state.document.setCompany(ControlText::toFileText(QStringLiteral("Café Nord")));
    showSectionFileText(main, 3, "Costs run high\r\nin the winter");
    print();

    ASSERT_EQ(fake.dialogs.saveRequests.size(), 1u);
    const FileDialogSettings &settings = fake.dialogs.saveRequests[0];
    EXPECT_EQ(settings.title, "Tallowby Print to PDF");
    EXPECT_EQ(settings.defaultExtension, "pdf");
    EXPECT_EQ(settings.filter, "PDF|*.pdf");
    EXPECT_TRUE(settings.confirmOverwrite);
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_EQ(fake.dialogs.messages.size(), 2u);

    const QStringList pages = pdfPages();
    ASSERT_EQ(pages.size(), 1);
    const QString page = simplified(pages[0]);
    // Line breaks collapse to blanks too, so the last entry joins a heading and both lines of its
    // text: "Minus", "Costs run high" and "in the winter".
    for (const char *expected :
         {"Bridge plan (1.)", "Café Nord", "by The Project VP", "Project Rating: 100%", "Confidence ratings",
          "Overall:", "Idea 100%", "Minus 5%", "To Do 100%", "Minus Costs run high in the winter"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << "\n" << page.toStdString();
    EXPECT_TRUE(page.contains("Overall: " + control<QLabel>(main, "Label5")->text().trimmed() + "%"));
}

struct SuggestedNameCase
{
    const char *name;
    const char *currentFileName;
    const char *title;
    const char *suggested; // in the project's folder when it has one
};

void PrintTo(const SuggestedNameCase &test, std::ostream *out)
{
    *out << test.name;
}

class PdfNameTest : public PdfPrintTest, public ::testing::WithParamInterface<SuggestedNameCase>
{
};

// The dialog suggests the project's own name with ".pdf", beside it; an untitled project is
// named by its title.
TEST_P(PdfNameTest, SuggestsTheProjectsNameInItsFolder)
{
    state.document.setFileName(GetParam().currentFileName);
    showProjectTitle(main, GetParam().title);
    // Cancels the dialog, as the suggested name is known by then and no file is needed.
    fake.dialogs.saveAnswers.push_back(std::nullopt);
    print();
    ASSERT_EQ(fake.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.saveRequests[0].initialName, QString::fromUtf8(GetParam().suggested));
}

// Only the last extension is replaced, so "plan.v2.kov" becomes "plan.v2.pdf". For an untitled
// project the title is trimmed and a slash, which cannot stand in a file name, becomes a hyphen: "
// Costs 2024/25  " gives "Costs 2024-25.pdf". A title of blanks falls back to "Tallowby.pdf".
INSTANTIATE_TEST_SUITE_P(
    Projects, PdfNameTest,
    ::testing::ValuesIn(std::vector<SuggestedNameCase>{
        {"Named", "/home/ann/plans/Bridge 2.kov", "Bridge plan", "/home/ann/plans/Bridge 2.pdf"},
        {"UpperCaseExtension", "/home/ann/PLAN.KOV", "Bridge plan", "/home/ann/PLAN.pdf"},
        {"DotsInTheName", "/home/ann/plan.v2.kov", "x", "/home/ann/plan.v2.pdf"},
        {"Untitled", "-Untitled-", "Bridge plan", "Bridge plan.pdf"},
        {"UntitledWithASlash", "-Untitled-", "  Costs 2024/25  ", "Costs 2024-25.pdf"},
        {"UntitledWithoutATitle", "-Untitled-", "   ", "Tallowby.pdf"},
    }),
    CaseName());

// A PDF reader shows the project title for the file.
TEST_F(PdfPrintTest, TheFileIsTitledWithTheProjectTitle)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    fake.dialogs.saveAnswers.push_back(path);
    print();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(info.readAllStandardOutput().contains("Title:           Bridge plan\n"));
}

TEST_F(PdfPrintTest, EveryPageOfTheFileStartsWithItsHeader)
{
    // Pages counted too long would spill onto pages of their own, without a header.
    fake.dialogs.saveAnswers.push_back(path);
    std::string text;
    for (int i = 1; i <= 150; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    showSectionFileText(main, 2, text);
    showSectionFileText(main, 4, text);
    print();

    const QStringList pages = pdfPages();
    ASSERT_GT(pages.size(), 2);
    // Index 0 must begin with "Bridge plan (1.)", index 1 with "Bridge plan (2.)" and so on. A
    // page that overflowed would push its last lines onto a sheet that starts with plain text and
    // fails here.
    for (qsizetype page = 0; page < pages.size(); ++page)
        EXPECT_TRUE(simplified(pages[page]).startsWith(QStringLiteral("Bridge plan (%1.)").arg(page + 1)))
            << pages[page].toStdString();
    // The last page ends with the last line of section 4, so no text was lost at the end.
    EXPECT_TRUE(simplified(pages.back()).endsWith(QStringLiteral("line 150")));
}

TEST_F(PdfPrintTest, CancelledFileDialogPrintsNothing)
{
    fake.dialogs.saveAnswers.push_back(std::nullopt);
    print();
    // Just the two questions: cancelling is a choice and reports no error.
    EXPECT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PdfPrintTest, UnwritableFileIsAPrinterError)
{
    // The folder is not there, so the file cannot be created even though the dialog gave a name.
    fake.dialogs.saveAnswers.push_back(dir.filePath(QStringLiteral("missing/notebook.pdf")));
    print();
    ASSERT_EQ(fake.dialogs.messages.size(), 3u);
    EXPECT_EQ(fake.dialogs.messages[2].text, "Printer Error");
}

} // namespace
