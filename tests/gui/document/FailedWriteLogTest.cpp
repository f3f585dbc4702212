/*
 * Checks that three ways of writing a file each return false and log exactly one warning when the
 * target cannot be created. Each case wraps one writer in a function that takes a path, and the
 * fixture diverts Qt's messages into a shared list for as long as a test lives. The expected
 * reason is not spelled out but fetched by failing to open the same path again, so it matches the
 * system the test runs on.
 */
#include "core/document/ProjectRecord.h"
#include "gui/document/ProjectFile.h"
#include "gui/platform/OutputFile.h"
#include "gui/views/DrawingBoard.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Shared by the handler and the tests because a Qt message handler is a plain function with no
// object to write to.
QStringList logged;

void keepMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        logged << message;
}

// What Qt says when the file cannot be made, as the user's log should say it.
QString reasonFor(const QString &path)
{
    // Must run while the path still cannot be made: an open that succeeded would leave a new file
    // and no reason to compare.
    QFile file(path);
    EXPECT_FALSE(file.open(QIODevice::WriteOnly));
    return file.errorString();
}

struct FailedWriteCase
{
    const char *name;
    std::function<bool(const QString &path)> write;
};

void PrintTo(const FailedWriteCase &failedCase, std::ostream *out)
{
    *out << failedCase.name;
}

class FailedWriteLogTest : public ::testing::TestWithParam<FailedWriteCase>
{
protected:
    // The initializer of previous runs before this body, so the handler is in place before the
    // list is emptied.
    FailedWriteLogTest() { logged.clear(); }
    ~FailedWriteLogTest() override { qInstallMessageHandler(previous); }

    QtMessageHandler previous = qInstallMessageHandler(keepMessage);
};

// A write that fails says so to its caller and leaves the reason in the log, with the file's name.
TEST_P(FailedWriteLogTest, LogsTheNameAndTheReason)
{
    QTemporaryDir dir;
    // The folder gone is never made, so creating a file in it fails even for root.
    const QString path = dir.filePath(QStringLiteral("gone/file"));
    EXPECT_FALSE(GetParam().write(path));
    // Asserted, since the next check reads logged[0].
    ASSERT_EQ(logged.size(), 1) << logged.join('\n').toStdString();
    EXPECT_EQ(logged[0], QStringLiteral("could not write ") + path + QStringLiteral(" - ") + reasonFor(path));
}

INSTANTIATE_TEST_SUITE_P(Writers, FailedWriteLogTest,
                         ::testing::Values(FailedWriteCase{"ProjectFile",
                                                           [](const QString &path) {
                                                               return ProjectFile::write(path,
                                                                                         ProjectRecord());
                                                           }},
                                           FailedWriteCase{"ExportOutput",
                                                           [](const QString &path) {
                                                               OutputFile file(path);
                                                               return file.open() && file.commit();
                                                           }},
                                           FailedWriteCase{"BoardPicture",
                                                           [](const QString &path) {
                                                               DrawingBoard board;
                                                               board.resize(8, 8);
                                                               QString failure;
                                                               return board.savePicture(path, failure);
                                                           }}),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
