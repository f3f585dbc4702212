/*
 * Runs the real program on two project documents and compares what it exports with copies stored
 * in the source tree. Each case gives the document, the options and the stored file, and says
 * whether the export is taken from standard output or from a file named with --print-to. The
 * process must end with code 0 before the bytes are compared.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The exports of two documents as an earlier build wrote them: reshaping the code must not move
// a byte of what a user prints or copies.
struct StoredExport
{
    const char *name;
    const char *document; // relative to the source tree
    std::vector<std::string> options;
    const char *stored; // in tests/data/exports
    bool toStandardOutput;
};

void PrintTo(const StoredExport &storedExport, std::ostream *out)
{
    *out << storedExport.name;
}

// A file that cannot be opened gives the same empty result as an empty one, so callers must rule
// out emptiness themselves.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class StoredExportTest : public ::testing::TestWithParam<StoredExport>
{
};

TEST_P(StoredExportTest, MatchesTheStoredCopyByteForByte)
{
    const StoredExport &storedExport = GetParam();
    const QString source = QStringLiteral(TALLOWBY_SOURCE_DIR "/");
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.txt"));

    QStringList arguments;
    for (const std::string &option : storedExport.options)
        arguments << QString::fromStdString(option);
    if (!storedExport.toStandardOutput)
        arguments << QStringLiteral("--print-to") << out;
    arguments << source + QString::fromLatin1(storedExport.document);

    QProcess process;
    // The process runs in the temporary directory, so the document is passed with the source
    // directory in front of it.
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(TALLOWBY_EXECUTABLE), arguments);
    // This is also false when the program could not be started at all.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    const QByteArray written =
        storedExport.toStandardOutput ? process.readAllStandardOutput() : contentsOf(out);
    const QByteArray stored =
        contentsOf(source + QStringLiteral("tests/data/exports/") + QString::fromLatin1(storedExport.stored));
    // If both files were missing, both arrays would be empty and compare equal, so an empty stored
    // copy has to fail first.
    ASSERT_FALSE(stored.isEmpty());
    // Comparing inside EXPECT_TRUE keeps a failure short: it reports the two sizes instead of
    // printing both exports in full.
    EXPECT_TRUE(written == stored) << "written " << written.size() << " bytes, stored " << stored.size();
}

INSTANTIATE_TEST_SUITE_P(
    Documents, StoredExportTest,
    ::testing::Values(
        StoredExport{"FullPrintOut", "tests/data/exports/full.kov", {}, "full-print.txt", false},
        StoredExport{"FullPrintOutWithArticle",
                     "tests/data/exports/full.kov",
                     {"--article", "--seed", "7"},
                     "full-print-article.txt",
                     false},
        StoredExport{
            "FullStory", "tests/data/exports/full.kov", {"--story", "--seed", "7"}, "full-story.txt", true},
        StoredExport{"ExamplePrintOut", "docs/example.kov", {}, "example-print.txt", false},
        StoredExport{"ExamplePrintOutWithArticle",
                     "docs/example.kov",
                     {"--article", "--seed", "7"},
                     "example-print-article.txt",
                     false},
        StoredExport{
            "ExampleStory", "docs/example.kov", {"--story", "--seed", "7"}, "example-story.txt", true}),
    [](const ::testing::TestParamInfo<StoredExport> &test) { return std::string(test.param.name); });

} // namespace
