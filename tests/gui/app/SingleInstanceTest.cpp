#include "fakes/OddLockFiles.h"
#include "fakes/ProjectFiles.h"
#include "fakes/RawArgument.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Real starts of the program, offscreen, each test with a runtime directory of its own so that
// none reaches an instance the user is running.
class ProgramStarts
{
public:
    explicit ProgramStarts(const QString &runtimeDir) : m_runtimeDir(runtimeDir) {}
    ~ProgramStarts()
    {
        for (auto &process : m_processes) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    QProcess &start(const QStringList &arguments)
    {
        return launch(QStringLiteral(TALLOWBY_EXECUTABLE), arguments);
    }
    // With `raw` as the last argument, byte for byte, through a shell.
    QProcess &start(const QStringList &arguments, const QByteArray &raw)
    {
        return launch(RawArgument::shell(),
                      RawArgument::shellArguments(QStringLiteral(TALLOWBY_EXECUTABLE), arguments, raw));
    }
    QProcess &launch(const QString &program, const QStringList &arguments)
    {
        auto &process = *m_processes.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tallowby.*.info=true"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_runtimeDir);
        process.start(program, arguments);
        return process;
    }

    // What a running process has written to standard error so far.
    QByteArray &log(QProcess &process)
    {
        QByteArray &log = m_logs[&process];
        log += process.readAllStandardError();
        return log;
    }

    bool logShows(QProcess &process, const QByteArray &text, int waitMs = 10000)
    {
        return QTest::qWaitFor([&] { return log(process).contains(text); }, waitMs);
    }

private:
    QString m_runtimeDir;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    std::map<QProcess *, QByteArray> m_logs;
};

QString privateDir(const QString &path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

class SingleInstance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        privateDir(runtime.path());
    }

    QProcess &startFirst()
    {
        QProcess &first = starts.start({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(channel()); }, 10000));
        return first;
    }
    QString channel() const { return runtime.filePath(QStringLiteral("tallowby.channel")); }
    QString project(const char *name) { return ProjectFiles::withCompany(QDir(runtime.path()), name, name); }

    QTemporaryDir runtime;
    ProgramStarts starts{runtime.path()};
};

TEST_F(SingleInstance, SecondStartEndsAtOnceWhileTheFirstRuns)
{
    QProcess &first = startFirst();
    QProcess &second = starts.start({});
    // A start that became a second program would run until closed.
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(starts.logShows(first, "handed over: activate"));
}

TEST_F(SingleInstance, SecondStartWithAFileHasTheFirstOpenIt)
{
    const QString plan = project("plan.kov");
    QProcess &first = startFirst();
    // A relative name: the running instance gets the full path.
    QProcess &second = starts.start({QStringLiteral("plan.kov")});
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(starts.logShows(first, "opened " + plan.toUtf8())) << starts.log(first).toStdString();
}

// Qt holds names as text, which cannot carry these bytes: the name is refused for what it is, not
// taken for another file and called an invalid one.
TEST_F(SingleInstance, NameThatIsNotUtf8IsRefusedByTheArgumentAndTheHandOver)
{
    ProjectFiles::writeNamedByBytes(QFile::encodeName(runtime.path()) + "/\xFF\xFE.kov", ProjectRecord());
    QProcess &first = starts.start({}, "\xFF\xFE.kov");
    EXPECT_TRUE(starts.logShows(first, "refused a name that is not UTF-8"))
        << starts.log(first).toStdString();
    EXPECT_FALSE(starts.log(first).contains("opened"));

    QProcess &second = starts.start({}, "\xFF\xFE.kov");
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return starts.log(first).count("refused a name that is not UTF-8") == 2; }, 10000))
        << starts.log(first).toStdString();
}

// A killed instance leaves its lock and its socket behind: the next start takes both over.
TEST_F(SingleInstance, WhatAKilledInstanceLeftIsTakenOver)
{
    QProcess &killed = startFirst();
    killed.kill();
    killed.waitForFinished(5000);
    ASSERT_TRUE(QFileInfo::exists(channel()));
    ASSERT_TRUE(QFileInfo::exists(runtime.filePath(QStringLiteral("tallowby.lock"))));

    QProcess &next = starts.start({});
    const QLockFile lock(runtime.filePath(QStringLiteral("tallowby.lock")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            qint64 owner = 0;
            return lock.getLockInfo(&owner, nullptr, nullptr) && owner == next.processId();
        },
        10000));
    QProcess &later = starts.start({project("later.kov")});
    EXPECT_TRUE(later.waitForFinished(15000));
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_EQ(next.state(), QProcess::Running);
    EXPECT_TRUE(starts.logShows(next, "handed over: " + runtime.filePath("later.kov").toUtf8()));
}

// The one holding the lock is just starting and not listening yet, or just ending: a start waits
// a few seconds for it, then gives up rather than open a second window.
TEST_F(SingleInstance, AStartThatCanNeitherLockNorReachGivesUp)
{
    QLockFile held(runtime.filePath(QStringLiteral("tallowby.lock")));
    ASSERT_TRUE(held.tryLock(0));
    QProcess &start = starts.start({});
    ASSERT_TRUE(start.waitForFinished(20000));
    EXPECT_EQ(start.exitCode(), 1);
    EXPECT_EQ(starts.log(start), "tallowby: the running Tallowby does not answer; try again in a moment\n");
}

// Whatever a crash, a full disk or a neighbour left at the lock's name, a start takes it over and
// serves: a later start's file is handed over and opened. Merely running does not count: a start
// hung on the lock runs too.
class OddLockFile : public SingleInstance, public ::testing::WithParamInterface<OddLockFiles::Case>
{
};

TEST_P(OddLockFile, IsTakenOverAndTheStartServes)
{
    ASSERT_TRUE(GetParam().make(runtime.filePath(QStringLiteral("tallowby.lock"))));
    const QString plan = project("plan.kov");
    QProcess &first = starts.start({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(channel()); }, 15000))
        << starts.log(first).toStdString();
    QProcess &second = starts.start({plan});
    EXPECT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0) << starts.log(second).toStdString();
    EXPECT_TRUE(starts.logShows(first, "opened " + plan.toUtf8(), 15000)) << starts.log(first).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddLockFile, ::testing::ValuesIn(OddLockFiles::all()), OddLockFiles::nameOf);

// Neither to be taken nor removed: the start says so at once, naming the file, rather than wait.
TEST_F(SingleInstance, ALockThatIsAFolderWithFilesEndsTheStart)
{
    const QString lock = runtime.filePath(QStringLiteral("tallowby.lock"));
    ASSERT_TRUE(QDir().mkdir(lock));
    ProjectFiles::write(lock + QStringLiteral("/kept.kov"), ProjectRecord());
    QProcess &start = starts.start({});
    ASSERT_TRUE(start.waitForFinished(15000));
    EXPECT_EQ(start.exitCode(), 1);
    EXPECT_EQ(starts.log(start).toStdString(), "tallowby: cannot use the lock file " + lock.toStdString() +
                                                   ": " + std::strerror(ENOTEMPTY) + "\n");
    EXPECT_TRUE(QFileInfo::exists(lock + QStringLiteral("/kept.kov")));
}

// Starts that come at the same moment, as from a file manager opening several files: one of them
// serves, every other hands its file to it and ends, and no file is lost.
class SimultaneousStarts : public ::testing::TestWithParam<int>
{
};

TEST_P(SimultaneousStarts, OneInstanceTakesEveryFile)
{
    const int count = GetParam();
    for (int round = 0; round < 20; ++round) {
        QTemporaryDir runtime;
        privateDir(runtime.path());
        ProgramStarts starts(runtime.path());
        std::vector<QProcess *> processes;
        for (int i = 0; i < count; ++i) {
            const QByteArray name = "file" + QByteArray::number(i) + ".kov";
            processes.push_back(&starts.start(
                {ProjectFiles::withCompany(QDir(runtime.path()), name.constData(), name.constData())}));
        }
        const auto finished = [&] {
            return int(std::count_if(processes.begin(), processes.end(), [](QProcess *process) {
                return process->state() == QProcess::NotRunning;
            }));
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished() == count - 1; }, 30000))
            << "round " << round << ": " << finished() << " of " << count << " ended";
        const auto serving = std::find_if(processes.begin(), processes.end(), [](QProcess *process) {
            return process->state() == QProcess::Running;
        });
        ASSERT_NE(serving, processes.end());
        for (QProcess *process : processes) {
            if (process == *serving)
                continue;
            EXPECT_EQ(process->exitCode(), 0) << "round " << round;
            const QByteArray file = process->arguments().front().toUtf8();
            EXPECT_TRUE(starts.logShows(**serving, "handed over: " + file))
                << "round " << round << ": " << file.toStdString() << " was lost";
        }
        // Nobody else started meanwhile.
        EXPECT_EQ(finished(), count - 1) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(TwoAndFive, SimultaneousStarts, ::testing::Values(2, 5),
                         [](const auto &test) { return std::to_string(test.param) + "Starts"; });

// A runtime directory whose path is too long for a socket address still gets one instance, through
// a short folder of the user's own.
class LongRuntimeDirectory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        runtime = privateDir(base.filePath(QString(120, QLatin1Char('r'))));
        const QByteArray hash =
            QCryptographicHash::hash(QFile::encodeName(runtime), QCryptographicHash::Sha256).toHex().left(16);
        fallback = QStringLiteral("/tmp/tallowby-%1-%2").arg(::geteuid()).arg(QString::fromLatin1(hash));
    }
    void TearDown() override
    {
        QDir(fallback).removeRecursively();
        QFile::remove(fallback);
    }

    QTemporaryDir base;
    QString runtime;
    QString fallback;
};

TEST_F(LongRuntimeDirectory, OneInstanceThroughAShortPrivateFolder)
{
    ProgramStarts starts(runtime);
    QProcess &first = starts.start({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(fallback + "/tallowby.channel"); }, 10000));
    struct stat status
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    QProcess &second = starts.start({});
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(starts.logShows(first, "handed over: activate"));
}

TEST_F(LongRuntimeDirectory, AFolderThatIsNotTheUsersOwnIsRefused)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), fallback));
    ProgramStarts starts(runtime);
    QProcess &start = starts.start({});
    ASSERT_TRUE(start.waitForFinished(10000));
    EXPECT_EQ(start.exitCode(), 1);
    EXPECT_EQ(starts.log(start),
              "tallowby: " + fallback.toUtf8() + " is not a private folder of this user\n");
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("tallowby.channel")));
}

} // namespace
