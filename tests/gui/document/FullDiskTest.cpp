#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/FileContents.h"
#include "fakes/MainWindowControls.h"
#include "fakes/ProjectFiles.h"
#include "fakes/ScratchFileSystem.h"
#include "gui/document/ProgramState.h"
#include "gui/document/RecoveryFile.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/UserFiles.h"
#include "gui/views/BlackboardWindow.h"
#include "gui/views/DrawingBoard.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Everything the program replaces, on a file system that is full: each failure is reported with the
// system's reason, and the old file is left byte for byte as it was. Each test runs in a child with
// a small file system of its own (ScratchFileSystem).
namespace {

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const std::string noSpace = std::strerror(ENOSPC);

// About `bytes` of text in the sections and then the lists, so a print-out has about the size wanted.
ProjectRecord projectOfText(std::size_t bytes)
{
    ProjectRecord record;
    record.company = "Full Disk Works";
    // Each text with the room its field has.
    std::vector<std::pair<std::string *, std::size_t>> texts;
    for (int section = 1; section <= 6; ++section)
        texts.emplace_back(&record.sectiontext(section), 2000);
    for (int list = 0; list < ProjectRecord::listCount; ++list) {
        record.itemcount[list] = ProjectRecord::itemsPerList;
        for (int item = 0; item < ProjectRecord::itemsPerList; ++item) {
            record.itemname[list][item] = "item " + std::to_string(item);
            texts.emplace_back(&record.itemtext[list][item], ProjectRecord::itemTextWidth);
        }
    }
    const std::string line = "words of what was planned\r\n";
    for (auto &[text, room] : texts) {
        text->clear();
        for (; bytes > 0 && text->size() + line.size() <= room; bytes -= std::min(bytes, line.size()))
            *text += line;
    }
    return record;
}

struct ExportCase
{
    const char *name;
    const char *output;
    std::size_t text;
    // Left free on the file system: none, or some but less than the output needs.
    qint64 free;
};

void PrintTo(const ExportCase &test, std::ostream *out)
{
    *out << test.name;
}

class FullDiskExport : public ::testing::TestWithParam<ExportCase>
{
};

TEST_P(FullDiskExport, FailsWithTheReasonAndKeepsTheOldFile)
{
    const auto disk = ScratchFileSystem::inChild();
    if (!disk)
        return;
    QTemporaryDir dir;
    const QString project = ProjectFiles::write(dir.filePath("plan.kov"), projectOfText(GetParam().text));
    const QString output = disk->filePath(QString::fromLatin1(GetParam().output));
    // How large the print-out is, where there is room for it.
    QProcess sizing;
    sizing.start(QStringLiteral(TALLOWBY_EXECUTABLE),
                 {"--print-to", dir.filePath(GetParam().output), project});
    ASSERT_TRUE(sizing.waitForFinished(30000));
    const qint64 size = QFile(dir.filePath(GetParam().output)).size();
    ASSERT_GT(size, GetParam().free) << "the case needs a larger print-out";

    const QByteArray old = "the print-out of last week\n";
    ASSERT_TRUE(put(output, old));
    ASSERT_TRUE(disk->leaveFree(GetParam().free));
    QProcess run;
    run.start(QStringLiteral(TALLOWBY_EXECUTABLE), {"--print-to", output, project});
    ASSERT_TRUE(run.waitForFinished(30000));
    const QByteArray errors = run.readAllStandardError();
    EXPECT_EQ(run.exitCode(), 1) << size << " bytes: " << errors.toStdString();
    EXPECT_TRUE(errors.contains(
        ("tallowby: could not write " + output.toStdString() + ": " + noSpace + "\n").c_str()))
        << errors.toStdString();
    EXPECT_EQ(fileContents(output), old);
    EXPECT_EQ(QDir(disk->path()).entryList(QDir::Files).size(), 1) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(Outputs, FullDiskExport,
                         ::testing::ValuesIn(std::vector<ExportCase>{
                             {"SmallTextNoRoom", "out.txt", 1500, 0},
                             {"PdfNoRoom", "out.pdf", 8800, 0},
                             {"PdfCutOff", "out.pdf", 8800, 4096},
                             {"LargeTextNoRoom", "out.txt", 30000, 0},
                             {"LargeTextCutOff", "out.txt", 30000, 8192},
                         }),
                         [](const auto &test) { return std::string(test.param.name); });

class FullDiskTest : public ::testing::Test
{
protected:
    // In the child, the scratch file system with the user's folders on it (ScratchFileSystem::inChild).
    static std::unique_ptr<ScratchFileSystem> userFoldersOnScratchDisk()
    {
        auto disk = ScratchFileSystem::inChild();
        if (disk) {
            qputenv("XDG_DATA_HOME", QFile::encodeName(disk->filePath("data")));
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk->filePath("config")));
        }
        return disk;
    }
    void typeIntoPlus(MainWindow &window, const char *text)
    {
        openSection(window, 2);
        QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), text);
    }
    static QStringList recoveryFiles() { return QDir(RecoveryFile::directory()).entryList(QDir::Files); }

    FakePlatform fake;
};

// The copy due at a typing pause cannot be written: the user is told once in the run, however often
// it fails again, and the last copy that could be written stays as it was.
TEST_F(FullDiskTest, RecoveryCopySaysOnceThatItCannotBeWritten)
{
    const auto disk = userFoldersOnScratchDisk();
    if (!disk)
        return;
    ProgramState state;
    MainWindow window(state, fake.platform);
    typeIntoPlus(window, "first words");
    state.document.keepRecoveryCopy();
    const QStringList files = recoveryFiles();
    ASSERT_EQ(files.size(), 3) << files.join(' ').toStdString();
    std::map<QString, QByteArray> before;
    for (const QString &file : files)
        before[file] = fileContents(QDir(RecoveryFile::directory()).filePath(file));

    ASSERT_TRUE(disk->leaveFree(0));
    for (const char *more : {" and more", " and yet more"}) {
        QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), more);
        QTest::qWait(1500);
    }
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text.toStdString(),
              "Unsaved work cannot be copied aside: " + noSpace + ". Save to keep it.");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(recoveryFiles(), files);
    for (const auto &[file, bytes] : before)
        EXPECT_EQ(fileContents(QDir(RecoveryFile::directory()).filePath(file)), bytes) << file.toStdString();

    // Copies work again, then fail again: still nothing more is said.
    ASSERT_TRUE(QFile::remove(disk->filePath(".filler")));
    QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), " room again");
    QTest::qWait(1500);
    ASSERT_TRUE(disk->leaveFree(0));
    QTest::keyClicks(control<LimitedTextBox>(window, "Text2"), " full again");
    QTest::qWait(1500);
    EXPECT_EQ(fake.dialogs.messages.size(), 1u);
}

TEST_F(FullDiskTest, BlackboardExitReportsTheReasonAndKeepsTheOldBoard)
{
    const auto disk = userFoldersOnScratchDisk();
    if (!disk)
        return;
    ProgramState state;
    const auto drawAndExit = [&] {
        BlackboardWindow board(state, fake.platform);
        board.show();
        auto *surface = control<DrawingBoard>(board, "Picture1");
        QTest::mousePress(surface, Qt::LeftButton, {}, {20, 20});
        QTest::mouseMove(surface, {80, 40});
        QTest::mouseRelease(surface, Qt::LeftButton, {}, {80, 40});
        control<QAction>(board, "menuexit")->trigger();
    };
    drawAndExit();
    ASSERT_TRUE(fake.dialogs.messages.empty());
    const QByteArray old = fileContents(UserFiles::boardFile());
    ASSERT_FALSE(old.isEmpty());

    ASSERT_TRUE(disk->leaveFree(4096));
    drawAndExit();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text.toStdString(),
              "The blackboard could not be saved as black.bmp.\r\n" + noSpace);
    EXPECT_EQ(fileContents(UserFiles::boardFile()), old);
}

} // namespace
