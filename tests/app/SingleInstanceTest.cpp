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
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

TEST(SingleInstance, SecondStartEndsAtOnceWhileTheFirstRuns)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcess first;
    first.setProcessEnvironment(isolatedEnvironment(runtime.path()));
    first.setWorkingDirectory(runtime.path());
    first.start(QStringLiteral(TALLOWBY_EXECUTABLE), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    const QString channel = runtime.path() + QStringLiteral("/tallowby.channel");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(channel); }, 10000));

    QProcess second;
    second.setProcessEnvironment(isolatedEnvironment(runtime.path()));
    second.setWorkingDirectory(runtime.path());
    second.start(QStringLiteral(TALLOWBY_EXECUTABLE), {});
    ASSERT_TRUE(second.waitForStarted(5000));
    // Well before the splash of a real start would have closed.
    EXPECT_TRUE(second.waitForFinished(1300));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(5000);
}

} // namespace
