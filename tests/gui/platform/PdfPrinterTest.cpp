/*
 * Checks the PDF files a printer writes: the text and its place on the page, page breaks, margins,
 * document properties and paper size. A job consists of lines, empty lines and new pages, and
 * end() completes it and tells whether it was written, so the tests call it before they look at
 * the file. The main fixture supplies a temporary folder, a path in it and a printer for that
 * path. The failure tests look at what a job reports and leaves behind when it cannot be written,
 * and the paper tests run the whole program under different locales.
 */
#include "gui/platform/PdfPrinter.h"

#include "fakes/ProjectFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// findExecutable() gives an empty string for a program that is not on the search path.
bool hasPoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Waits up to 30 seconds for the program to end. Fatal assertions work only in functions that
// return nothing, so a failure is recorded here and the caller goes on with whatever output there
// was.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A file that cannot be opened gives the same empty result as an empty file, so compare with text
// that is not empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files are read back with poppler's tools, a reader that has no part in writing them.
class PdfPrinterTest : public ::testing::Test
{
protected:
    // After a skip in SetUp() the test body does not run, so tests on this fixture, or on one
    // derived from it, need no check of their own.
    void SetUp() override
    {
        if (!hasPoppler())
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    }

    // The text of each page, lines as pdftotext lays them out, trailing blanks dropped.
    QList<QStringList> pages() const
    {
        // Two pages come out as three parts, the last one empty. Output without a form feed still
        // gives one part, so there is always something to remove and the result is then no pages.
        QStringList texts =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                .split(QChar('\f'));
        texts.removeLast(); // after the last page's form feed
        QList<QStringList> result;
        for (const QString &text : texts) {
            QStringList lines;
            for (const QString &line : text.split(QChar('\n')))
                lines << QString(line).replace(QRegularExpression(QStringLiteral("\\s+$")), QString());
            // Only empty lines at the end go. Those further up show where the text stands on the
            // page, and a page without text becomes an empty list.
            while (!lines.isEmpty() && lines.back().isEmpty())
                lines.removeLast();
            result << lines;
        }
        return result;
    }

    // The order of these members matters: the path is made from the folder and the printer from
    // the path. They are destroyed in reverse, so the printer is gone before the folder is
    // deleted.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("notebook.pdf"));
    PdfPrinter printer{path, QStringLiteral("Bridge plan")};
};

TEST_F(PdfPrinterTest, Windows1252CharactersReadBack)
{
    // The line with brackets and backslashes is here because both have a meaning of their own
    // inside PDF strings and must still print as themselves.
    for (const char *line : {"Caf\u00e9 Nord, Stra\u00dfe 5", "Price: 12 \u20ac \u2013 \u201cfinal\u201d",
                             "(1.) C:\\notes\\plan.kov 100%"})
        ASSERT_TRUE(printer.printLine(QString::fromUtf8(line)));
    // Characters the file has no byte for print as it would store them.
    ASSERT_TRUE(printer.printLine(QString::fromUtf8("\u65e5\u672c \u2713 done")));
    ASSERT_TRUE(printer.end());

    const QList<QStringList> read = pages();
    ASSERT_EQ(read.size(), 1);
    // Each character that cannot be stored gives its own "?": two for the ideographs and one for
    // the check mark, with the blank between them kept.
    EXPECT_EQ(read[0],
              (QStringList{QString::fromUtf8("Caf\u00e9 Nord, Stra\u00dfe 5"),
                           QString::fromUtf8("Price: 12 \u20ac \u2013 \u201cfinal\u201d"),
                           QStringLiteral("(1.) C:\\notes\\plan.kov 100%"), QStringLiteral("?? ? done")}));
}

TEST_F(PdfPrinterTest, EmptyLinesAndNewPagesKeepTheirPlaces)
{
    ASSERT_TRUE(printer.printLine(QStringLiteral("first")));
    ASSERT_TRUE(printer.emptyLine());
    ASSERT_TRUE(printer.emptyLine());
    ASSERT_TRUE(printer.printLine(QStringLiteral("fourth")));
    ASSERT_TRUE(printer.newPage());
    // This call comes on a page that is still empty and must add another all the same, so the job
    // has three pages with a blank one in the middle.
    ASSERT_TRUE(printer.newPage());
    ASSERT_TRUE(printer.printLine(QStringLiteral("page three")));
    ASSERT_TRUE(printer.end());
    EXPECT_EQ(pages(), (QList<QStringList>{{"first", "", "", "fourth"}, {}, {"page three"}}));
}

struct OverflowCase
{
    const char *name;
    int extraLines; // beyond whole pages
    int wholePages;
    int expectedPages;
};

// googletest finds this by the type of the argument and would otherwise print the bytes of the
// struct.
void PrintTo(const OverflowCase &test, std::ostream *out)
{
    *out << test.name;
}

// PdfPrinterTest is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PdfPrinterOverflowTest : public PdfPrinterTest, public ::testing::WithParamInterface<OverflowCase>
{
};

// The program counts its own lines; a line past the bottom must still land on the next page.
TEST_P(PdfPrinterOverflowTest, LinePastTheBottomStartsANewPage)
{
    const int total = GetParam().wholePages * printer.linesPerPage() + GetParam().extraLines;
    for (int i = 1; i <= total; ++i)
        ASSERT_TRUE(printer.printLine(QStringLiteral("line %1").arg(i)));
    ASSERT_TRUE(printer.end());

    const QList<QStringList> read = pages();
    ASSERT_EQ(read.size(), GetParam().expectedPages);
    for (int page = 0; page < read.size(); ++page) {
        // Lines are numbered from 1 through the whole job, so with n lines to a page the page at
        // index 1 must begin with line n + 1. A line lost or repeated at a page break would shift
        // this number.
        EXPECT_EQ(read[page].front(), QStringLiteral("line %1").arg(page * printer.linesPerPage() + 1));
        EXPECT_LE(read[page].size(), printer.linesPerPage());
    }
    EXPECT_EQ(read.back().back(), QStringLiteral("line %1").arg(total));
}

// The rows without extra lines make sure that a page filled exactly to the bottom is not followed
// by an empty one.
INSTANTIATE_TEST_SUITE_P(Lines, PdfPrinterOverflowTest,
                         ::testing::ValuesIn(std::vector<OverflowCase>{
                             {"OneLine", 1, 0, 1},
                             {"FullPage", 0, 1, 1},
                             {"OneLineMore", 1, 1, 2},
                             {"TwoFullPages", 0, 2, 2},
                             {"TwoPagesAndOne", 1, 2, 3},
                         }),
                         [](const auto &test) { return std::string(test.param.name); });

// Printers cannot reach the outer few millimetres of a sheet: every letter keeps half an inch
// from each edge.
TEST_F(PdfPrinterTest, FullPageKeepsHalfAnInchFromEveryEdge)
{
    // Without blanks the 80 characters are one word, so each printed line gives exactly one box
    // below.
    for (int i = 0; i < printer.linesPerPage(); ++i)
        ASSERT_TRUE(printer.printLine(QStringLiteral("Xg") + QString(78, QLatin1Char('W'))));
    ASSERT_TRUE(printer.end());
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // Page size and word boxes are both in points, 72 to an inch, so half an inch is the 36.0 used
    // below.
    const double width = size.captured(1).toDouble();
    const double height = size.captured(2).toDouble();
    const QString boxes =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QRegularExpressionMatchIterator words =
        QRegularExpression(
            QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""))
            .globalMatch(boxes);
    int count = 0;
    while (words.hasNext()) {
        const QRegularExpressionMatch word = words.next();
        EXPECT_GE(word.captured(1).toDouble(), 36.0);
        EXPECT_GE(word.captured(2).toDouble(), 36.0);
        EXPECT_LE(word.captured(3).toDouble(), width - 36.0);
        EXPECT_LE(word.captured(4).toDouble(), height - 36.0);
        ++count;
    }
    // The loop would also pass if no box had been found; the count makes sure that every line of
    // the page was measured.
    EXPECT_EQ(count, printer.linesPerPage());
}

// What a PDF reader shows about the file.
TEST_F(PdfPrinterTest, TitleCreatorAndProducer)
{
    // A second printer for the same path does not disturb the fixture's own, which has no job and
    // so writes nothing. The last character of the title is outside Windows-1252: the title keeps
    // it, while a printed line would show "?".
    PdfPrinter titled(path, QString::fromUtf8("Caf\u00e9 \u201cNord\u201d \u65e5"));
    ASSERT_TRUE(titled.printLine(QStringLiteral("text")));
    ASSERT_TRUE(titled.end());
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // The blanks are pdfinfo's own padding after the label, and the line break at the end makes
    // sure that nothing follows the title.
    EXPECT_TRUE(info.contains(QString::fromUtf8("Title:           Caf\u00e9 \u201cNord\u201d \u65e5\n")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Creator:         Tallowby 1.2\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Producer:        Tallowby 1.2\n"))) << info.toStdString();
}

TEST_F(PdfPrinterTest, EndWithoutAJobWritesNothing)
{
    // Having nothing to write counts as success, not as failure.
    EXPECT_TRUE(printer.end());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PdfPrinterTest, NextJobReplacesTheFile)
{
    ASSERT_TRUE(printer.printLine(QStringLiteral("first job")));
    ASSERT_TRUE(printer.newPage());
    ASSERT_TRUE(printer.end());
    ASSERT_TRUE(printer.printLine(QStringLiteral("second job")));
    ASSERT_TRUE(printer.end());
    // One printer can do several jobs, as the next line after end() begins a new one. The first
    // job had two pages, so a single page here shows that nothing of it is left.
    EXPECT_EQ(pages(), (QList<QStringList>{{"second job"}}));
}

TEST(PdfPrinterFailureTest, EveryCallFailsWhenTheFileCannotBeCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/notebook.pdf"));
    PdfPrinter printer(path, QString());
    EXPECT_FALSE(printer.printLine(QStringLiteral("text")));
    EXPECT_FALSE(printer.emptyLine());
    EXPECT_FALSE(printer.newPage());
    // A failed job ends with false, unlike end() without any job, which gives true.
    EXPECT_FALSE(printer.end());
    EXPECT_FALSE(QFile::exists(path));
}

// Files may grow only this far while it lives, as on a full disk; root obeys it too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Beyond the limit a write fails instead of ending the process.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit is lowered. A process without privileges cannot raise its hard limit
        // again, so the destructor could not restore that one.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal handler; the other way round, a write in between
        // could still hit the limit and end the process.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

TEST(PdfPrinterFailureTest, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notebook.pdf"));
    {
        // The block closes the file, so its text is on disk before the printer starts.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the previous print-out");
    }
    PdfPrinter printer(path, QString());
    bool written = true;
    {
        // The limit holds for the whole process, so it lives only in this block and is lifted
        // before the results are checked.
        const FileSizeLimit limit(16 * 1024);
        // Far more than the limit allows.
        for (int i = 0; i < 2000; ++i)
            ASSERT_TRUE(
                printer.printLine(QStringLiteral("A line of the notebook that fills the width %1").arg(i)));
        // The lines are accepted even though the file cannot hold them; it is end() that must
        // report the failure.
        written = printer.end();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(contents(path).toStdString(), "the previous print-out");
    // Nothing half-written may stay beside the old file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("notebook.pdf")});
}

struct PaperCase
{
    const char *locale;
    const char *pageSize;
};

void PrintTo(const PaperCase &test, std::ostream *out)
{
    *out << test.locale;
}

class PdfPrinterPaperTest : public ::testing::TestWithParam<PaperCase>
{
};

// The paper follows the system's measurement system, which the program reads at start-up.
TEST_P(PdfPrinterPaperTest, PaperFollowsTheSystemLocale)
{
    if (!hasPoppler())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString project = ProjectFiles::write(dir.filePath(QStringLiteral("plan.kov")), ProjectRecord());
    const QString out = dir.filePath(QStringLiteral("plan.pdf"));
    QProcess tallowby;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other locale variables, so the machine's own settings do not
    // matter. The rest of the environment is passed on unchanged.
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(GetParam().locale));
    tallowby.setProcessEnvironment(environment);
    tallowby.start(QStringLiteral(TALLOWBY_EXECUTABLE), {QStringLiteral("--print-to"), out, project});
    ASSERT_TRUE(tallowby.waitForFinished(30000));
    ASSERT_EQ(tallowby.exitCode(), 0) << tallowby.readAllStandardError().toStdString();
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {out}).contains(QString::fromLatin1(GetParam().pageSize)));
}

// Letter is 8.5 x 11 inches, which is 612 x 792 points; A4 is 210 x 297 mm, about 595 x 842. The
// British row shows that the country decides and not the language.
INSTANTIATE_TEST_SUITE_P(Locales, PdfPrinterPaperTest,
                         ::testing::ValuesIn(std::vector<PaperCase>{
                             {"en_US.UTF-8", "612 x 792 pts (letter)"},
                             {"en_GB.UTF-8", "595 x 842 pts (A4)"},
                             {"de_DE.UTF-8", "595 x 842 pts (A4)"},
                         }),
                         [](const auto &test) {
                             // Names of test cases cannot contain dots or hyphens, so
                             // "en_US.UTF-8" is cut to "en_US".
                             return QString::fromLatin1(test.param.locale).section('.', 0, 0).toStdString();
                         });

} // namespace
