/*
 * Checks when RecoveryFile really writes its copy and when it may skip the work. The inode of the
 * copy on disk tells a rewritten file from an untouched one, and reading it back shows what it
 * holds. The tests use the real recovery folder, so it is emptied before and after them.
 */
#include "gui/document/RecoveryFile.h"

#include <QDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Which file the copy is: a safe save puts a new one in its place.
ino_t copyFile()
{
    const QStringList copies =
        QDir(RecoveryFile::directory()).entryList({QStringLiteral("*.kov")}, QDir::Files);
    EXPECT_EQ(copies.size(), 1);
    struct stat status = {};
    // An inode of 0 stands for no usable copy. EXPECT is used above because ASSERT cannot return
    // from a function with a result.
    if (copies.isEmpty() ||
        ::stat(QDir(RecoveryFile::directory()).filePath(copies.first()).toLocal8Bit(), &status) != 0)
        return 0;
    return status.st_ino;
}

class RecoveryFileTest : public ::testing::Test
{
protected:
    void SetUp() override { QDir(RecoveryFile::directory()).removeRecursively(); }
    void TearDown() override { QDir(RecoveryFile::directory()).removeRecursively(); }

    ProjectRecord record;
};

} // namespace

// A view switch asks for a copy each time; only a change is written.
TEST_F(RecoveryFileTest, TheSameCopyIsNotWrittenAgainButEveryChangeIs)
{
    RecoveryFile copy;
    record.sectiontext(1) = "first words";
    ASSERT_TRUE(copy.write(record, "/home/plan.kov"));
    const ino_t first = copyFile();
    ASSERT_TRUE(copy.write(record, "/home/plan.kov"));
    EXPECT_EQ(copyFile(), first);

    record.sectiontext(1) = "second words";
    ASSERT_TRUE(copy.write(record, "/home/plan.kov"));
    EXPECT_NE(copyFile(), first);
    ASSERT_TRUE(copy.read());
    // rfind with position 0 tests for a prefix, so whatever follows the words in the field is
    // ignored.
    EXPECT_EQ(copy.read()->record.sectiontext(1).rfind("second words", 0), 0U);

    // The record is the same here; a new name alone has to cause a write.
    ASSERT_TRUE(copy.write(record, "/home/other.kov"));
    EXPECT_EQ(copy.read()->fileName, "/home/other.kov");
}

TEST_F(RecoveryFileTest, ACopyThatIsGoneIsWrittenAgain)
{
    RecoveryFile copy;
    record.sectiontext(1) = "kept words";
    ASSERT_TRUE(copy.write(record, ""));
    copy.remove();
    // The record equals the last one written, so comparing contents alone would wrongly skip this
    // write.
    ASSERT_TRUE(copy.write(record, ""));
    ASSERT_TRUE(copy.exists());

    // Removed behind its back, too.
    QDir(RecoveryFile::directory())
        .remove(QDir(RecoveryFile::directory()).entryList({QStringLiteral("*.kov")}).first());
    ASSERT_TRUE(copy.write(record, ""));
    ASSERT_TRUE(copy.read());
    EXPECT_EQ(copy.read()->record.sectiontext(1).rfind("kept words", 0), 0U);
}
