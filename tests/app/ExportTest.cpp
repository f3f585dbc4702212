/*
 * Runs the built program as a separate process on project files in a temporary directory and
 * checks its exit status, its output and the files it writes. A test fills a ProjectRecord,
 * project() saves it, and tallowby() runs the program and collects the result. Status 0 stands for
 * a finished export, 1 for an output that cannot be written, and 2 for a refused project or
 * refused arguments.
 */
#include "document/ProjectRecord.h"
#include "fakes/NamedPipe.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Finished
{
    int status = -1;
    QByteArray out, err;
};

class ExportTest : public ::testing::Test
{
protected:
    // Runs the program to its end, waiting at most 30 seconds, with the temporary directory as its
    // working directory.
    Finished tallowby(const QStringList &arguments)
    {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // A running instance, if any, must not matter to an export.
        process.start(QStringLiteral(TALLOWBY_EXECUTABLE), arguments);
        process.waitForFinished(30000);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }
    QString project(const ProjectRecord &record)
    {
        // The name is fixed, so a second call in one test would overwrite the first project. The
        // file is closed when the function returns, so its bytes are on disk before the program
        // reads them.
        const QString path = dir.filePath(QStringLiteral("plan.kov"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        const auto bytes = record.toBytes();
        file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(ExportTest, StoryIsTheCopiedArticleAndASeedRepeatsIt)
{
    ProjectRecord record;
    record.company = "Acme Rockets";
    record.rating = 95;
    const QString file = project(record);
    const Finished first = tallowby({"--story", file, "--seed", "7"});
    const Finished again = tallowby({"--story", file, "--seed", "7"});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    // The masthead and the rating come from the file, as Open would show them.
    EXPECT_TRUE(first.out.contains("ACME ROCKETS PRESS")) << first.out.toStdString();
    EXPECT_TRUE(first.out.contains("(95%)")) << first.out.toStdString();
    EXPECT_TRUE(first.out.contains("\r\n"));
    EXPECT_EQ(first.out, again.out);
    // Splitting at the line feed leaves the carriage return on the line, so 81 bytes allow 80
    // characters of text.
    for (const QByteArray &line : first.out.split('\n'))
        EXPECT_LE(line.size(), 81) << line.toStdString();
}

TEST_F(ExportTest, PrintToTextHasPagesOfSixtyLinesAtMost)
{
    ProjectRecord record;
    record.company = "Acme Rockets";
    record.rating = 42;
    record.sectiontext2.clear();
    for (int i = 0; i < 40; ++i)
        record.sectiontext2 += "line " + std::to_string(i) + "\r\n";
    record.itemcount[0] = 1;
    record.itemname[0][0] = "ann";
    record.itemtext[0][0] = "calls on fridays";
    const QString file = project(record);
    const QString out = dir.filePath(QStringLiteral("notebook.txt"));
    const Finished run = tallowby({"--print-to", out, file});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile text(out);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray all = text.readAll();
    EXPECT_TRUE(all.contains("Acme Rockets"));
    EXPECT_TRUE(all.contains("   Project Rating:        42%\r\n"));
    EXPECT_TRUE(all.contains("line 39"));
    EXPECT_TRUE(all.contains("calls on fridays"));
    // The word belongs to the article's masthead, which must stay out when --article is not given.
    EXPECT_FALSE(all.contains("PRESS"));
    // A form feed parts the pages, so the pieces are the pages themselves.
    const QList<QByteArray> pages = all.split('\f');
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains("(2.)"));
    for (const QByteArray &page : pages) {
        EXPECT_LE(page.count("\r\n"), 60);
        // Equal counts mean that no line feed stands without its carriage return.
        EXPECT_EQ(page.count('\n'), page.count("\r\n"));
    }
}

TEST_F(ExportTest, PrintToPdfWithTheArticle)
{
    ProjectRecord record;
    record.company = "Acme Rockets";
    const QString file = project(record);
    const QString out = dir.filePath(QStringLiteral("notebook.pdf"));
    ASSERT_EQ(tallowby({"--print-to", out, "--article", file}).status, 0);
    QProcess text;
    // Needs the pdftotext tool on the search path; the dash sends the text to standard output. If
    // the tool cannot be started, the wait returns false and the test fails there.
    text.start(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QByteArray words = text.readAllStandardOutput();
    EXPECT_TRUE(words.contains("ACME ROCKETS PRESS")) << words.toStdString();
    EXPECT_TRUE(words.contains("Project Rating:"));
}

TEST_F(ExportTest, UnwritableOutputGivesStatusOne)
{
    const QString file = project(ProjectRecord());
    // The parent directories do not exist, so the output file cannot be created although the
    // project itself is good.
    const Finished run = tallowby({"--print-to", dir.filePath("no/such/dir/out.txt"), file});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("could not write")) << run.err.toStdString();
}

TEST_F(ExportTest, RefusedFileGivesOpensMessageAndStatusTwo)
{
    ProjectRecord record;
    QString file = project(record);
    // Cut to 100 bytes, the project is too short to be read.
    QFile::resize(file, 100);
    const Finished shortFile = tallowby({"--story", file});
    EXPECT_EQ(shortFile.status, 2);
    EXPECT_TRUE(shortFile.err.contains("Invalid file format")) << shortFile.err.toStdString();
    EXPECT_TRUE(shortFile.out.isEmpty());

    // The length is that of the project SingleInstanceTest has opened, but the first two bytes are
    // in reverse order: 12 F0 instead of F0 12. So it is the byte order that is refused, not the
    // size.
    QByteArray swapped(29370, ' ');
    swapped[0] = '\x12';
    swapped[1] = '\xF0';
    QFile wrong(dir.filePath("wrong.kov"));
    ASSERT_TRUE(wrong.open(QIODevice::WriteOnly));
    wrong.write(swapped);
    wrong.close();
    const Finished wrongOrder = tallowby({"--print-to", dir.filePath("out.txt"), wrong.fileName()});
    EXPECT_EQ(wrongOrder.status, 2);
    // This message has a capital F in "File", unlike the one for the short file. The comparison
    // minds case, so the two refusals are told apart.
    EXPECT_TRUE(wrongOrder.err.contains("Invalid File format")) << wrongOrder.err.toStdString();
    // The project is refused before the output is created, so a failed export leaves no empty file
    // behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("out.txt")));

    const Finished missing = tallowby({"--story", dir.filePath("missing.kov")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains("Invalid file format"));

    const Finished badArguments = tallowby({"--story"});
    EXPECT_EQ(badArguments.status, 2);
    EXPECT_FALSE(badArguments.err.isEmpty());
}

TEST_F(ExportTest, NamedPipeIsRefusedAtOnceByBothExports)
{
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a program
    // that opened it that way would hang until tallowby() gives up.
    NamedPipe pipe(dir.filePath("x.kov"));
    ASSERT_TRUE(pipe.made());
    const Finished story = tallowby({"--story", dir.filePath("x.kov")});
    const Finished printed = tallowby({"--print-to", dir.filePath("out.txt"), dir.filePath("x.kov")});
    EXPECT_FALSE(pipe.readerWaited());
    for (const Finished &run : {story, printed}) {
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains("Invalid file format")) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("out.txt")));
}

} // namespace
