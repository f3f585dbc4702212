/*
 * Runs the built program as a child process and checks what its exports write, where they write it
 * and which status they give: 0 when done, 1 when the output could not be written, 2 when the
 * arguments or the project are refused. ExportTest gives each test a temporary folder, puts
 * projects there and collects a run in a Finished. A test that needs another environment or a
 * redirected output prepares the QProcess first and passes it to run(). The output tests also look
 * at inodes and file kinds, since correct bytes alone would not show that a file had been
 * replaced.
 */
#include "core/document/ProjectRecord.h"
#include "fakes/NamedPipe.h"
#include "fakes/ProjectFiles.h"
#include "fakes/RawArgument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include <dirent.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The names in a folder as the file system holds them, UTF-8 or not.
std::set<std::string> filesIn(const QString &folder)
{
    // Read with readdir() because a QString cannot carry a name that is not UTF-8 back unchanged.
    // A folder that cannot be opened gives an empty set.
    std::set<std::string> names;
    if (DIR *listing = opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *entry = readdir(listing)) {
            // This leaves out "." and "..", and with them any hidden file.
            if (entry->d_name[0] != '.')
                names.insert(entry->d_name);
        }
        closedir(listing);
    }
    return names;
}

// What a child left behind: its exit code and all it wrote to standard output and standard error,
// kept apart so that a test can demand that one of them is empty.
struct Finished
{
    int status = -1;
    QByteArray out, err;
};

class ExportTest : public ::testing::Test
{
protected:
    Finished tallowby(const QStringList &arguments)
    {
        QProcess process;
        return run(process, arguments);
    }
    // With `raw` as the last argument, byte for byte, through a shell.
    Finished tallowby(const QStringList &arguments, const QByteArray &raw)
    {
        // The shell gets the bytes as octal escapes, so "\xFF\xFE.kov" travels as
        // \377\376\056\153\157\166 and printf turns it back. It then replaces itself by exec, so
        // the exit code read below is the program's own. Command substitution drops newlines at
        // the end, so `raw` must not end in one.
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(RawArgument::shell(),
                      RawArgument::shellArguments(QStringLiteral(TALLOWBY_EXECUTABLE), arguments, raw));
        process.waitForFinished(30000);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }
    // Takes the caller's process so that an environment or a redirection set on it beforehand
    // applies to this start. When standard output is redirected to a file, `out` stays empty and
    // the test reads the file instead.
    Finished run(QProcess &process, const QStringList &arguments)
    {
        process.setWorkingDirectory(dir.path());
        // A running instance, if any, must not matter to an export.
        process.start(QStringLiteral(TALLOWBY_EXECUTABLE), arguments);
        process.waitForFinished(30000);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }
    // Writes the record as plan.kov, replacing the one from an earlier call in the same test. The
    // file is closed, and so flushed, on return, before any child can open it.
    QString project(const ProjectRecord &record)
    {
        const QString path = dir.filePath(QStringLiteral("plan.kov"));
        QFile file(path);
        // ASSERT_TRUE would not compile here, since it returns without a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        const auto bytes = record.toBytes();
        file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
        return path;
    }

    // Removed with its contents when the test ends, so no test finds another's files.
    QTemporaryDir dir;
};

TEST_F(ExportTest, StoryIsTheCopiedArticleAndASeedRepeatsIt)
{
    ProjectRecord record;
    record.company = "Acme Rockets";
    // A rating given by the test is found again as "(95%)" in the article, which shows that the
    // record was read from the file.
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
    // Lines end in "\r\n", so splitting at '\n' leaves the '\r' on each: 81 bytes are 80
    // characters and that '\r'.
    for (const QByteArray &line : first.out.split('\n'))
        EXPECT_LE(line.size(), 81) << line.toStdString();
}

TEST_F(ExportTest, PrintToTextHasPagesOfSixtyLinesAtMost)
{
    ProjectRecord record;
    record.company = "Acme Rockets";
    record.rating = 42;
    record.sectiontext(2).clear();
    for (int i = 0; i < 40; ++i)
        record.sectiontext(2) += "line " + std::to_string(i) + "\r\n";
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
    // The masthead belongs to the article, which is printed only with --article.
    EXPECT_FALSE(all.contains("PRESS"));
    // A form feed parts the pages. The assertion on their number must come before pages[1] is
    // read.
    const QList<QByteArray> pages = all.split('\f');
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains("(2.)"));
    for (const QByteArray &page : pages) {
        EXPECT_LE(page.count("\r\n"), 60);
        // Equal counts mean that no '\n' stands without its '\r'.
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
    // Text in a PDF is usually compressed, so it cannot be searched for in the file's bytes.
    // pdftotext extracts it, and "-" sends it to standard output.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QByteArray words = text.readAllStandardOutput();
    EXPECT_TRUE(words.contains("ACME ROCKETS PRESS")) << words.toStdString();
    EXPECT_TRUE(words.contains("Project Rating:"));
}

// The project is good and only the output's folder is missing, so the status must be 1 and not the
// 2 of a refused project.
TEST_F(ExportTest, UnwritableOutputGivesStatusOne)
{
    const QString file = project(ProjectRecord());
    const Finished run = tallowby({"--print-to", dir.filePath("no/such/dir/out.txt"), file});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("could not write")) << run.err.toStdString();
}

TEST_F(ExportTest, ASeedRepeatsThePrintedArticle)
{
    ProjectRecord record;
    record.company = "Acme Rockets";
    const QString file = project(record);
    // With "-" the print-out arrives on standard output, so two runs can be compared whole,
    // article and pages together.
    const Finished first = tallowby({"--print-to", "-", "--article", "--seed", "11", file});
    const Finished again = tallowby({"--print-to", "-", "--article", "--seed", "11", file});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains("ACME ROCKETS PRESS")) << first.out.toStdString();
    EXPECT_EQ(first.out, again.out);
}

TEST_F(ExportTest, RefusedFileGivesOpensMessageAndStatusTwo)
{
    ProjectRecord record;
    QString file = project(record);
    // Cut to 100 bytes, the file is too short to hold a record.
    QFile::resize(file, 100);
    const Finished shortFile = tallowby({"--story", file});
    EXPECT_EQ(shortFile.status, 2);
    EXPECT_TRUE(shortFile.err.contains("Invalid file format")) << shortFile.err.toStdString();
    EXPECT_TRUE(shortFile.out.isEmpty());

    // This file is refused for its first two bytes and not for being short, and the message
    // differs only in a capital: "Invalid File format" here, "Invalid file format" for the short
    // and the missing file. contains() minds the case, so the two refusals are told apart.
    QByteArray swapped(29370, ' ');
    swapped[0] = '\x12';
    swapped[1] = '\xF0';
    QFile wrong(dir.filePath("wrong.kov"));
    ASSERT_TRUE(wrong.open(QIODevice::WriteOnly));
    wrong.write(swapped);
    // Closing writes out what QFile still buffers; the child would otherwise find a shorter file.
    wrong.close();
    const Finished wrongOrder = tallowby({"--print-to", dir.filePath("out.txt"), wrong.fileName()});
    EXPECT_EQ(wrongOrder.status, 2);
    EXPECT_TRUE(wrongOrder.err.contains("Invalid File format")) << wrongOrder.err.toStdString();
    // The project is checked before the output is opened, so a refusal leaves no empty out.txt
    // behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("out.txt")));

    const Finished missing = tallowby({"--story", dir.filePath("missing.kov")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains("Invalid file format"));

    const Finished badArguments = tallowby({"--story"});
    EXPECT_EQ(badArguments.status, 2);
    EXPECT_FALSE(badArguments.err.isEmpty());
}

// Opening a FIFO for reading normally blocks until a writer comes, and none comes here, so an
// export that simply opened the project would hang.
TEST_F(ExportTest, NamedPipeIsRefusedAtOnceByBothExports)
{
    NamedPipe pipe(dir.filePath("x.kov").toStdString());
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

// --- The output is written where it is, never replaced by something else.

ino_t inode(const QString &path)
{
    // The keyword is needed because a function named stat hides the type. lstat() looks at the
    // name itself, so a symbolic link gives its own inode and not its target's.
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Only the type bits are kept: a FIFO made with mode 0600 compares equal to S_IFIFO. A path that
// does not exist gives 0, which is none of the kinds.
mode_t kind(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

// A file that cannot be opened reads as empty, so a test that looks for text in it fails instead
// of passing by mistake.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A reader waits at a FIFO; replacing the FIFO with a file would leave it waiting for ever.
TEST_F(ExportTest, PrintToAFifoFeedsItsReader)
{
    const QString file = project(ProjectRecord());
    const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess reader;
    // The reader has to be started first: opening a FIFO for writing waits until somebody has it
    // open for reading.
    reader.start(QStringLiteral("cat"), {fifo});
    ASSERT_TRUE(reader.waitForStarted());
    const Finished run = tallowby({"--print-to", fifo, file});
    // cat ends when the last writer closes the FIFO, so its finishing shows that the export opened
    // this FIFO and closed it again.
    const bool readerDone = reader.waitForFinished(30000);
    if (!readerDone)
        reader.kill();
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_TRUE(readerDone) << "the reader got no end of file";
    EXPECT_TRUE(reader.readAllStandardOutput().contains("   Project Rating:        100%\r\n"));
    EXPECT_EQ(kind(fifo), mode_t(S_IFIFO));
}

// A device is written into, never replaced by a file. The run is made as an ordinary user, as
// which nothing could replace /dev/null even if the program tried: it would only fail.
TEST_F(ExportTest, PrintToACharacterDeviceWritesIntoIt)
{
    const QString file = project(ProjectRecord());
    // QTemporaryDir makes its folder for the owner alone. The other user needs to enter it and
    // read the project, or the export would fail for that reason and say nothing about the device.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // Only root can change its user, so only then does setpriv start the program, under another
    // user and group and without root's supplementary groups. The "--" ends setpriv's own options,
    // so --print-to reaches the program.
    if (::geteuid() == 0)
        process.start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                                  TALLOWBY_EXECUTABLE, "--print-to", "/dev/null", file});
    else
        process.start(QStringLiteral(TALLOWBY_EXECUTABLE), {"--print-to", "/dev/null", file});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    struct stat status
    {
    };
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

// One way of naming the process's own standard output as the value of --print-to.
struct DescriptorCase
{
    const char *name;
    const char *output;
};

void PrintTo(const DescriptorCase &test, std::ostream *out)
{
    *out << test.name;
}

// ExportTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PrintToDescriptorTest : public ExportTest, public ::testing::WithParamInterface<DescriptorCase>
{
};

// Standard output is a pipe here, which cannot be renamed over at all.
TEST_P(PrintToDescriptorTest, WritesIntoStandardOutput)
{
    const Finished run = tallowby({"--print-to", GetParam().output, project(ProjectRecord())});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The print-out must start at the first byte: four blank lines, then the heading of page one,
    // with no message before it.
    EXPECT_TRUE(run.out.startsWith("\r\n\r\n\r\n\r\n   Tallowby         (1.)\r\n")) << run.out.toStdString();
}

// Redirected with ">" standard output is a regular file that must be written through the
// descriptor, not renamed over; with ">>" it is a log that must be appended to.
TEST_P(PrintToDescriptorTest, RedirectedOutputIsWrittenInPlaceOrAppended)
{
    const QString file = project(ProjectRecord());
    const QString log = dir.filePath(QStringLiteral("log.txt"));
    {
        // The inner block closes the file, so the earlier line is on disk before the child appends
        // to it.
        QFile old(log);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier run\n");
    }
    // A file renamed over the log would have another inode, so this number is compared again after
    // both runs.
    const ino_t before = inode(log);
    QProcess appending;
    appending.setStandardOutputFile(log, QIODevice::Append);
    // On Linux, opening /dev/stdout or /proc/self/fd/1 for a regular file opens that file anew, at
    // offset 0 and without the append flag. Writing through such an opening would overwrite
    // "earlier run", which has to stay in front.
    ASSERT_EQ(run(appending, {"--print-to", GetParam().output, file}).status, 0);
    const QByteArray appended = contents(log);
    EXPECT_TRUE(appended.startsWith("earlier run\n\r\n")) << appended.toStdString();
    EXPECT_TRUE(appended.contains("Project Rating:"));

    QProcess truncating;
    truncating.setStandardOutputFile(log, QIODevice::Truncate);
    ASSERT_EQ(run(truncating, {"--print-to", GetParam().output, file}).status, 0);
    // Dropping the 12 bytes of "earlier run\n" leaves the print-out of the first run. The second
    // run has to give exactly that, with the old line truncated away and nothing else changed.
    EXPECT_EQ(contents(log), appended.mid(int(qstrlen("earlier run\n"))));
    EXPECT_EQ(inode(log), before);
}

// Only "-" is a name the program itself must know; the other three are paths that the system
// resolves to descriptor 1 of the process that opens them.
INSTANTIATE_TEST_SUITE_P(Names, PrintToDescriptorTest,
                         ::testing::ValuesIn(std::vector<DescriptorCase>{
                             {"Dash", "-"},
                             {"DevStdout", "/dev/stdout"},
                             {"DevFd", "/dev/fd/1"},
                             {"ProcSelfFd", "/proc/self/fd/1"},
                         }),
                         [](const auto &test) { return std::string(test.param.name); });

// A link is followed: its target gets the print-out and the link stays a link.
TEST_F(ExportTest, PrintToASymbolicLinkWritesItsTarget)
{
    const QString file = project(ProjectRecord());
    const QString target = dir.filePath(QStringLiteral("notebooks/real.txt"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("notebooks")));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    // The link holds a relative path, which counts from the folder the link stands in. It may be
    // made before its target exists.
    ASSERT_TRUE(QFile::link(QStringLiteral("notebooks/real.txt"), link));
    // The target does not exist yet, then it does.
    for (int round = 0; round < 2; ++round) {
        // The first round has to create the target through a dangling link, the second to write
        // over the file that is there by then.
        const Finished run = tallowby({"--print-to", link, file});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(kind(link), mode_t(S_IFLNK));
        EXPECT_TRUE(contents(target).contains("Project Rating:")) << round;
    }
}

// Two links that point at each other lead nowhere: the export fails as the system would, and
// neither link is replaced by a file.
TEST_F(ExportTest, PrintToALoopOfLinksFails)
{
    const QString file = project(ProjectRecord());
    const QString a = dir.filePath(QStringLiteral("a.txt"));
    // A link can be made to a name that does not exist yet, so a.txt may point at b.txt before
    // b.txt is made.
    ASSERT_TRUE(QFile::link(QStringLiteral("b.txt"), a));
    ASSERT_TRUE(QFile::link(QStringLiteral("a.txt"), dir.filePath(QStringLiteral("b.txt"))));
    const Finished run = tallowby({"--print-to", a, file});
    EXPECT_EQ(run.status, 1);
    // strerror() supplies the system's own words for ELOOP, so the test need not spell them out.
    // The message names the path as it was given.
    EXPECT_TRUE(run.err.contains(
        ("tallowby: could not write " + a.toStdString() + ": " + std::strerror(ELOOP) + "\n").c_str()))
        << run.err.toStdString();
    EXPECT_EQ(kind(a), mode_t(S_IFLNK));
    EXPECT_EQ(kind(dir.filePath(QStringLiteral("b.txt"))), mode_t(S_IFLNK));
}

TEST_F(ExportTest, OutputThatCannotBeWrittenGivesStatusOne)
{
    const QString file = project(ProjectRecord());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
    // A folder cannot be opened for writing, descriptor 97 is not open in the child, and the last
    // path leads back out of folder.txt into a folder "no" that does not exist. Its ending is
    // .pdf, so a PDF that cannot be written is covered too.
    for (const QString &output : {dir.filePath(QStringLiteral("folder.txt")), QStringLiteral("/dev/fd/97"),
                                  dir.filePath(QStringLiteral("folder.txt/../no/such.pdf"))}) {
        const Finished run = tallowby({"--print-to", output, file});
        EXPECT_EQ(run.status, 1) << output.toStdString();
        EXPECT_TRUE(run.err.contains("could not write")) << run.err.toStdString();
    }
    // The folder must still be a folder: a failed export may not remove or replace what stands at
    // the output's name.
    EXPECT_EQ(kind(dir.filePath(QStringLiteral("folder.txt"))), mode_t(S_IFDIR));
}

// --- Options that need no display, and Qt's own that still reach the windows.

class CommandLineProcessTest : public ExportTest
{
protected:
    // No display at all, and Qt told to use X11: making the GUI application would abort.
    Finished withoutDisplay(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The environment is read when the process starts, so it has to be set before run().
        process.setProcessEnvironment(environment);
        return run(process, arguments);
    }
};

TEST_F(CommandLineProcessTest, HelpAndVersionNeedNoDisplay)
{
    const Finished help = withoutDisplay({"--help"});
    EXPECT_EQ(help.status, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains("--print-to <out>")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("--seed <number>"));
    const Finished version = withoutDisplay({"--version"});
    EXPECT_EQ(version.status, 0) << version.err.toStdString();
    // Compared whole, so a change of version has to be made here too.
    EXPECT_EQ(version.out, "Tallowby 1.2\n");
}

TEST_F(CommandLineProcessTest, UnknownOptionShowsTheUsageAndGivesStatusTwo)
{
    // An unknown long option, an unknown short one in front of a file, and a known option without
    // its value take the same way out: usage on standard error, and nothing on standard output
    // that a pipe could mistake for a result.
    for (const QStringList &arguments :
         {QStringList{"--frobnicate"}, QStringList{"-q", "plan.kov"}, QStringList{"--print-to"}}) {
        const Finished run = withoutDisplay(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Usage:")) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// The export would stop at X11 without a display; given -platform it runs on the one named.
TEST_F(CommandLineProcessTest, QtsOwnPlatformOptionReachesTheApplication)
{
    // withoutDisplay() sets QT_QPA_PLATFORM to xcb, so success here means that the option overrode
    // it. Qt's "minimal" platform needs no display server.
    const Finished run =
        withoutDisplay({"-platform", "minimal", "--print-to", "-", project(ProjectRecord())});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Project Rating:"));
}

TEST_F(ExportTest, NameThatIsNotUtf8IsRefusedForWhatItIs)
{
    // A valid project: only its name is wrong.
    ProjectFiles::writeNamedByBytes(QFile::encodeName(dir.path()) + "/\xFF\xFE.kov", ProjectRecord());
    // A good project with a plain name, so that in the third run only the output's name can be the
    // reason for the refusal.
    const QString plan = project(ProjectRecord());
    // A relative name is enough, because the shell starts in the test's folder and the program
    // inherits that.
    const Finished story = tallowby({"--story"}, "\xFF\xFE.kov");
    const Finished printed = tallowby({"--print-to", dir.filePath("out.txt")}, "\xFF\xFE.kov");
    // Only the last argument can carry raw bytes, so the option and its value are joined by "="
    // and the project comes first.
    const Finished output = tallowby({plan}, "--print-to=\xFF\xFE.txt");
    for (const Finished &run : {story, printed, output}) {
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains("tallowby: File name is not valid UTF-8\n")) << run.err.toStdString();
        // The project's contents are valid, so blaming the file's format would mislead the user
        // about what to change.
        EXPECT_FALSE(run.err.contains("Invalid file format"));
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Nothing was written, under either name.
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"plan.kov", "\xFF\xFE.kov"}));
}

} // namespace
