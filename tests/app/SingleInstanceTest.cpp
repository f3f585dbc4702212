/*
 * Starts the built program twice and checks that the second start hands over to the first and
 * ends. The fixture gives both processes one private runtime directory, where the first creates
 * its channel. startFirst() has to come before the second start, since the channel's file is the
 * sign that the first can be reached. The handing over of a file is seen in the first program's
 * log.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each run gets its own runtime directory, so it never reaches an instance the user is running.
QProcessEnvironment isolatedEnvironment(const QString &runtimeDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // Draws off screen, so the test needs no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Turns on the information messages that the second test searches for "opened".
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tallowby.document.info=true"));
    return environment;
}

class SingleInstance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        // A runtime directory is meant to be open to its owner alone.
        QFile::setPermissions(runtime.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override
    {
        // Runs after a failed test too, so no program is left running. The wait lets it end before
        // its runtime directory is removed.
        first.kill();
        first.waitForFinished(5000);
    }
    void start(QProcess &process, const QStringList &arguments)
    {
        process.setProcessEnvironment(isolatedEnvironment(runtime.path()));
        // A relative file name given to the program is looked up here, which is how "plan.kov"
        // reaches the project in the runtime directory.
        process.setWorkingDirectory(runtime.path());
        process.start(QStringLiteral(TALLOWBY_EXECUTABLE), arguments);
        ASSERT_TRUE(process.waitForStarted(5000));
    }
    void startFirst()
    {
        start(first, {});
        const QString channel = runtime.path() + QStringLiteral("/tallowby.channel");
        // Without this wait the second start could come before the first is listening, find nobody
        // and stay open as a program of its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(channel); }, 10000));
    }

    QTemporaryDir runtime;
    QProcess first;
};

TEST_F(SingleInstance, SecondStartEndsAtOnceWhileTheFirstRuns)
{
    startFirst();
    QProcess second;
    start(second, {});
    // A start that became a second program would run until closed.
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(SingleInstance, SecondStartWithAFileHasTheFirstOpenIt)
{
    const QString project = runtime.filePath(QStringLiteral("plan.kov"));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes(29370, ' ');
    bytes[0] = '\xF0';
    bytes[1] = '\x12';
    file.write(bytes);
    file.close();

    startFirst();
    QProcess second;
    // A relative name: the running instance gets the full path.
    start(second, {QStringLiteral("plan.kov")});
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    QByteArray log;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // A read returns only what has arrived since the last one, so the pieces are added up;
            // the message may come in several.
            log += first.readAllStandardError();
            return log.contains("opened " + project.toUtf8());
        },
        10000))
        << log.toStdString();
}

} // namespace
