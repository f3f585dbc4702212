#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

// The current test run again by this test binary in a child process, under a wrapper that gives
// the child what the test needs and this process must not have: a mount namespace of its own
// (unshare), so a file system mounted there vanishes with the child even when it is killed, or a
// bound on its address space (prlimit). The child knows itself by an environment variable, and
// inherits no filter or sharding of this run, so it runs exactly this one test.
class ChildTestRun
{
public:
    static constexpr const char *variable = "TALLOWBY_CHILD_TEST";

    struct Outcome
    {
        bool passed = false;
        // Skipped by the child, or the wrapper refused: `output` says why.
        bool skipped = false;
        QString output;
    };

    static bool isChild() { return qEnvironmentVariableIsSet(variable); }

    // This process's environment without GoogleTest's filter and sharding, which would make the
    // child run another test or none, and with the windows offscreen.
    static QProcessEnvironment environment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : environment.keys())
            if (name.startsWith(QStringLiteral("GTEST_")))
                environment.remove(name);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    // In the parent: runs this test in a child under `wrapper` and takes the child's result as its
    // own (passed, failed, or skipped with the child's words); false, nothing is left to do. In
    // the child: true, the test is done here.
    static bool here(const QStringList &wrapper)
    {
        if (isChild())
            return true;
        const Outcome outcome = run(wrapper);
        if (outcome.skipped)
            [&] { GTEST_SKIP() << outcome.output.toStdString(); }();
        else
            EXPECT_TRUE(outcome.passed) << outcome.output.toStdString();
        return false;
    }

    // here() with the child's address space bounded to 1 GiB: a fault that reads a huge file whole
    // fails there at once instead of taking the machine's memory. A sanitizer build reserves
    // terabytes of shadow memory, which no such bound allows: there the test is skipped, and the
    // plain build runs it.
    static bool hereWithinOneGigabyte()
    {
#if defined(__SANITIZE_ADDRESS__)
        [] { GTEST_SKIP() << "a sanitizer build cannot run within a bounded address space"; }();
        return false;
#else
        return here({"prlimit", "--as=1073741824"});
#endif
    }

    static Outcome run(const QStringList &wrapper)
    {
        const QString program = QStandardPaths::findExecutable(wrapper.front());
        if (program.isEmpty())
            return {false, true, wrapper.front() + QStringLiteral(" is not installed")};
        const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcess child;
        QProcessEnvironment childEnvironment = environment();
        childEnvironment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
        child.setProcessEnvironment(childEnvironment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(program, wrapper.mid(1) + QStringList{QCoreApplication::applicationFilePath(),
                                                          QStringLiteral("--gtest_filter=%1.%2")
                                                              .arg(QString::fromUtf8(test->test_suite_name()),
                                                                   QString::fromUtf8(test->name()))});
        if (!child.waitForFinished(120000))
            child.kill();
        child.waitForFinished(5000);
        Outcome outcome;
        outcome.output = QString::fromLocal8Bit(child.readAll());
        outcome.passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                         outcome.output.contains(QStringLiteral("[  PASSED  ] 1 test."));
        // The wrapper itself failed (no right to make a namespace, say): the test binary never ran.
        outcome.skipped = outcome.output.contains(QStringLiteral("[  SKIPPED ] 1 test")) ||
                          (!outcome.passed && !outcome.output.contains(QStringLiteral("[==========]")));
        return outcome;
    }
};
