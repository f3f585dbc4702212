#include "document/ProjectRecord.h"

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
    for (const QByteArray &line : first.out.split('\n'))
        EXPECT_LE(line.size(), 81) << line.toStdString();
}

TEST_F(ExportTest, RefusedFileGivesOpensMessageAndStatusTwo)
{
    ProjectRecord record;
    QString file = project(record);
    QFile::resize(file, 100);
    const Finished shortFile = tallowby({"--story", file});
    EXPECT_EQ(shortFile.status, 2);
    EXPECT_TRUE(shortFile.err.contains("Invalid file format")) << shortFile.err.toStdString();
    EXPECT_TRUE(shortFile.out.isEmpty());

    const Finished missing = tallowby({"--story", dir.filePath("missing.kov")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains("Invalid file format"));

    const Finished badArguments = tallowby({"--story"});
    EXPECT_EQ(badArguments.status, 2);
    EXPECT_FALSE(badArguments.err.isEmpty());
}

} // namespace
