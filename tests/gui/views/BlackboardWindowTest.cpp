/*
 * Tests the blackboard window: drawing, erasing and typing, choosing chalks, and above all when
 * its picture is read from and written to the board file. A test opens the window over a data
 * folder of its own, plays mouse and key events on the drawing surface, leaves by the exit action
 * or by closing, and compares pixels and files. Exit saves a changed board, while closing the
 * window leaves the file alone. Several tests put a folder, pipe, link or huge file where the
 * picture belongs, or a link in place of its folder, and pin down what is read, replaced or
 * reported.
 */
#include "gui/views/BlackboardWindow.h"
#include "fakes/ChildTestRun.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/LoggedWarnings.h"
#include "fakes/NamedPipe.h"
#include "fakes/UserFolders.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/UserFiles.h"
#include "gui/views/DrawingBoard.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor lightRed(255, 0, 0);

// Every test runs in a working directory and user folders of its own; the board file lives in
// the data folder, and nothing is left in the working directory.
class BlackboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(workDir.isValid());
        ASSERT_TRUE(QDir::setCurrent(workDir.path()));
    }
    // Runs before the members are destroyed, so the process has left the directory by the time
    // workDir deletes it.
    void TearDown() override { QDir::setCurrent(previousDir); }

    std::unique_ptr<BlackboardWindow> openBoard()
    {
        auto board = std::make_unique<BlackboardWindow>(state, fake.platform);
        board->show();
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns the board.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(board.get()));
        return board;
    }

    static void drag(DrawingBoard *board, std::initializer_list<QPoint> points)
    {
        // The first point is pressed, each later one is a move, and the button is let go at the
        // last. At least one point is needed. Two points make a single move, which draws a dot and
        // no line.
        QTest::mousePress(board, Qt::LeftButton, {}, *points.begin());
        for (auto point = points.begin() + 1; point != points.end(); ++point)
            QTest::mouseMove(board, *point);
        QTest::mouseRelease(board, Qt::LeftButton, {}, *(points.end() - 1));
    }

    // The drawing surface.
    static DrawingBoard *surface(const BlackboardWindow &board)
    {
        return control<DrawingBoard>(board, "Picture1");
    }

    static QColor pixel(const BlackboardWindow &board, int x, int y)
    {
        // Reads the picture that is kept for the file, at one pixel per point, and not the one
        // shown on the screen.
        return surface(board)->image().pixelColor(x, y);
    }

    static bool isEmpty(const QImage &image)
    {
        QImage empty(image.size(), QImage::Format_RGB32);
        empty.fill(Qt::black);
        return image.convertToFormat(QImage::Format_RGB32) == empty;
    }

    // Converted because a loaded picture may come in another pixel format, and QImage counts a
    // different format as a difference.
    static QImage savedBoard() { return QImage(boardFile()).convertToFormat(QImage::Format_RGB32); }
    static QString boardFile() { return UserFiles::boardFile(); }
    // For tests that put something at the board file's place before any board has been saved
    // there.
    static bool makeDataFolder() { return UserFiles::makeFolderFor(boardFile()); }

    static QByteArray fileBytes(const QString &name)
    {
        QFile file(name);
        // A file that cannot be opened gives the same empty result as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Taken when the fixture is built, before SetUp changes the working directory.
    QString previousDir = QDir::currentPath();
    QTemporaryDir workDir;
    UserFolders folders;
    ProgramState state;
    FakePlatform fake;
};

TEST_F(BlackboardTest, FirstUseShowsAnEmptyBoardSilently)
{
    auto board = openBoard();
    EXPECT_EQ(board->windowTitle(), "Maiin Program Blackboard");
    EXPECT_EQ(control<QLabel>(*board, "Label1")->text(),
              " Drag Mouse to Draw.  Position mouse and Click Mouse Button thenType Text"
              "    (this is separate from .kov files)");
    EXPECT_EQ(surface(*board)->size(), QSize(641, 393));
    EXPECT_TRUE(isEmpty(surface(*board)->image()));
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(control<QFrame>(*board, "Picture2")->palette().color(QPalette::Window), white);
    // The colours by chalk index. Other tests choose by these numbers: 1 is blue, 2 green, 4 light
    // red and 7 white, and Picture2 shows the chalk in use.
    const QColor palette[8] = {{128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                               {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(control<QFrame>(*board, "Picture3", i)->palette().color(QPalette::Window), palette[i]) << i;
}

TEST_F(BlackboardTest, AnUnreadableBoardFileGivesAnEmptyBoardSilently)
{
    ASSERT_TRUE(makeDataFolder());
    QFile file(boardFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Starts with the two letters that mark a BMP file but has no valid header behind them, so the
    // picture fails to load.
    file.write("BM not really a picture");
    file.close();
    auto board = openBoard();
    EXPECT_TRUE(isEmpty(surface(*board)->image()));
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(BlackboardTest, DrawingSavedByExitComesBackOnReopening)
{
    auto board = openBoard();
    QTest::mouseClick(control<QFrame>(*board, "Picture3", 4), Qt::LeftButton);
    EXPECT_EQ(control<QFrame>(*board, "Picture2")->palette().color(QPalette::Window), lightRed);
    drag(surface(*board), {{30, 30}, {60, 30}, {90, 60}});
    // Pressing draws nothing; the first move only a dot; the next a line.
    EXPECT_EQ(pixel(*board, 30, 30), black);
    EXPECT_EQ(pixel(*board, 45, 30), black);
    EXPECT_EQ(pixel(*board, 60, 30), lightRed);
    // The line from 60,30 to 90,60 goes down one pixel for each pixel to the right, so its middle
    // is at 75,45. Nothing joins 30,30 to 60,30, which is why 45,30 stays black.
    EXPECT_EQ(pixel(*board, 75, 45), lightRed);
    EXPECT_EQ(pixel(*board, 90, 60), lightRed);
    // The pen is three pixels wide.
    EXPECT_EQ(pixel(*board, 75, 46), lightRed);
    EXPECT_EQ(pixel(*board, 75, 49), black);
    const QImage drawn = surface(*board)->image();

    control<QAction>(*board, "menuexit")->trigger();
    EXPECT_EQ(board->result(), QDialog::Accepted);
    EXPECT_FALSE(board->isVisible());
    // The folder holds the board and nothing else, so saving leaves no temporary file beside it.
    EXPECT_EQ(QFileInfo(boardFile()).dir().entryList(QDir::Files), QStringList({"black.bmp"}));
    EXPECT_TRUE(QDir::current().isEmpty());
    EXPECT_EQ(savedBoard(), drawn);

    auto reopened = openBoard();
    EXPECT_EQ(surface(*reopened)->image(), drawn);
}

// Exit writes the file only when the board changed; otherwise the file stays as it is, and a
// board never drawn on leaves no file at all.
TEST_F(BlackboardTest, ExitWritesTheBoardOnlyWhenItChanged)
{
    // The board is a temporary that lives to the end of this statement, long enough for its exit
    // action to run.
    control<QAction>(*openBoard(), "menuexit")->trigger();
    EXPECT_FALSE(QFile::exists(boardFile()));

    QImage picture(641, 393, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixelColor(10, 10, lightRed);
    ASSERT_TRUE(makeDataFolder());
    ASSERT_TRUE(picture.save(boardFile(), "BMP"));
    // A file of the board's own size with different bytes: written again, it would change.
    QByteArray marked = fileBytes(boardFile());
    marked[marked.size() - 1] = '\x01';
    {
        // The block closes the file, so that the marked bytes are on disk before the next board
        // reads them.
        QFile file(boardFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(marked);
    }
    auto board = openBoard();
    // Taking another chalk changes the tool and not the picture, so exit must not write the file.
    QTest::mouseClick(control<QFrame>(*board, "Picture3", 2), Qt::LeftButton);
    control<QAction>(*board, "menuexit")->trigger();
    EXPECT_EQ(fileBytes(boardFile()), marked);

    auto typedOn = openBoard();
    // The click sets where the text goes. Typing one letter then counts as a change, and exit
    // writes the file.
    QTest::mouseClick(surface(*typedOn), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::keyClicks(surface(*typedOn), QStringLiteral("x"));
    control<QAction>(*typedOn, "menuexit")->trigger();
    EXPECT_NE(fileBytes(boardFile()), marked);
    EXPECT_EQ(savedBoard(), surface(*typedOn)->image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(BlackboardTest, DragAlongTheLeftEdgeDrawsDotsUntilItLeavesIt)
{
    auto board = openBoard();
    // A line is drawn from a point only when its x is not 0. The moves to 0,60 and to 30,60 both
    // start at x 0 and give dots, so 0,55 and 15,60 stay black. The move from 30,60 to 60,60 gives
    // a line that covers 45,60.
    drag(surface(*board), {{0, 40}, {0, 50}, {0, 60}, {30, 60}, {60, 60}});
    EXPECT_EQ(pixel(*board, 0, 50), white);
    EXPECT_EQ(pixel(*board, 0, 55), black);
    EXPECT_EQ(pixel(*board, 0, 60), white);
    EXPECT_EQ(pixel(*board, 15, 60), black);
    EXPECT_EQ(pixel(*board, 30, 60), white);
    EXPECT_EQ(pixel(*board, 45, 60), white);
}

TEST_F(BlackboardTest, EraserRubsOutWideAndHidesTypedText)
{
    auto board = openBoard();
    drag(surface(*board), {{100, 100}, {150, 100}, {300, 100}});
    QTest::mouseClick(control<QPushButton>(*board, "Command1"), Qt::LeftButton);
    EXPECT_EQ(control<QFrame>(*board, "Picture2")->palette().color(QPalette::Window), black);
    // Crosses the chalk line at x 200. The first move stops at 95 and gives a dot; the second,
    // from 95 to 150, rubs across y 100. Five pixels to either side are cleared, while ten to the
    // left the chalk remains.
    drag(surface(*board), {{200, 50}, {200, 95}, {200, 150}});
    for (int x : {195, 200, 205})
        EXPECT_EQ(pixel(*board, x, 100), black) << x;
    EXPECT_EQ(pixel(*board, 190, 100), white);

    // A click puts the text position 200 twips above the pointer; black text leaves no trace.
    const QImage beforeTyping = surface(*board)->image();
    QTest::mouseClick(surface(*board), Qt::LeftButton, {}, QPoint(400, 250));
    QTest::keyClicks(surface(*board), QStringLiteral("Hi"));
    EXPECT_EQ(surface(*board)->image(), beforeTyping);

    // Changes the chalk without a new click, so the typing goes on from the text position already
    // set.
    QTest::mouseClick(control<QFrame>(*board, "Picture3", 7), Qt::LeftButton);
    QTest::keyClicks(surface(*board), QStringLiteral("Hi"));
    const QImage typed = surface(*board)->image();
    // At 15 twips to a pixel, 200 twips are 13 whole pixels, so a click at y 250 puts the top of
    // the text at 237. White pixels must lie in the 60 by 30 box from 400,237 and nowhere else in
    // the part searched, which leaves out the chalk line at y 100.
    int lit = 0, litOutside = 0;
    for (int y = 200; y < 300; ++y)
        for (int x = 350; x < 500; ++x)
            if (typed.pixelColor(x, y) == white)
                (QRect(400, 237, 60, 30).contains(x, y) ? lit : litOutside) += 1;
    EXPECT_GT(lit, 0);
    EXPECT_EQ(litOutside, 0);
}

TEST_F(BlackboardTest, EraseThenCloseBoxLeavesTheFileAndEraseThenExitSavesAnEmptyBoard)
{
    QImage picture(641, 393, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixelColor(10, 10, lightRed);
    ASSERT_TRUE(makeDataFolder());
    ASSERT_TRUE(picture.save(boardFile(), "BMP"));
    const QByteArray before = fileBytes(boardFile());

    auto board = openBoard();
    EXPECT_EQ(pixel(*board, 10, 10), lightRed);
    // Clears the picture in the window; the file keeps its bytes until an exit writes the board.
    control<QAction>(*board, "menuerase")->trigger();
    EXPECT_TRUE(isEmpty(surface(*board)->image()));
    board->close();
    EXPECT_EQ(board->result(), QDialog::Rejected);
    EXPECT_EQ(fileBytes(boardFile()), before);

    auto again = openBoard();
    EXPECT_EQ(pixel(*again, 10, 10), lightRed);
    // Erasing counts as a change, so this exit writes the empty board over the red pixel.
    control<QAction>(*again, "menuerase")->trigger();
    control<QAction>(*again, "menuexit")->trigger();
    EXPECT_TRUE(isEmpty(savedBoard()));
}

// A keyboard user reaches the chalks with Tab after the eraser and takes one with Space or Enter.
TEST_F(BlackboardTest, ChalksAreChosenFromTheKeyboard)
{
    auto board = openBoard();
    // QApplication::focusWidget gives null while no window of the program is active, and the key
    // presses below are sent to what it returns.
    QApplication::setActiveWindow(board.get());
    auto *eraser = control<QPushButton>(*board, "Command1");
    eraser->setFocus(Qt::TabFocusReason);
    QTest::keyClick(eraser, Qt::Key_Tab);
    // The first Tab went from the eraser to chalk 0 and this one goes on to chalk 1, so each chalk
    // is a Tab stop of its own.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), control<QFrame>(*board, "Picture3", 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const QColor lightBlue(0, 0, 255);
    EXPECT_EQ(control<QFrame>(*board, "Picture2")->palette().color(QPalette::Window), lightBlue);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(board->isVisible()) << "Enter on a chalk is not the dialog's Enter";
    const QColor lightGreen(0, 255, 0);
    EXPECT_EQ(control<QFrame>(*board, "Picture2")->palette().color(QPalette::Window), lightGreen);
}

TEST_F(BlackboardTest, EscNeitherClosesTheBoardNorThrowsTheDrawingAway)
{
    auto board = openBoard();
    board->setModal(true);
    drag(surface(*board), {{100, 100}, {150, 100}, {300, 100}});
    const QImage drawn = surface(*board)->image();

    // The eraser button takes the focus when clicked; Esc there, and on the window itself.
    QTest::mouseClick(control<QPushButton>(*board, "Command1"), Qt::LeftButton);
    // A plain QDialog rejects itself on Esc, and a key the button does not use is passed up to the
    // dialog. Both ways in are therefore tried.
    for (QWidget *target : {static_cast<QWidget *>(control<QPushButton>(*board, "Command1")),
                            static_cast<QWidget *>(board.get())}) {
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_TRUE(board->isVisible()) << target->objectName().toStdString();
    }
    EXPECT_EQ(surface(*board)->image(), drawn);

    // Leaves by exit after the Esc presses, to show that the drawing is still saved and the
    // dialog's result still settled by the exit.
    control<QAction>(*board, "menuexit")->trigger();
    EXPECT_EQ(board->result(), QDialog::Accepted);
    EXPECT_EQ(savedBoard(), drawn.convertToFormat(QImage::Format_RGB32));
}

TEST_F(BlackboardTest, ABoardThatCannotBeSavedIsReported)
{
    ASSERT_TRUE(makeDataFolder());
    // A folder with the board file's own name, so that no picture can be read there and none can
    // be saved.
    ASSERT_TRUE(QDir().mkdir(boardFile()));
    auto board = openBoard();
    drag(surface(*board), {{30, 30}, {60, 30}});
    control<QAction>(*board, "menuexit")->trigger();
    // One message in all: opening said nothing about the folder, and just the failed save is
    // reported. The window closes all the same, so a failed save does not hold the user in it.
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text.toStdString(),
              "The blackboard could not be saved as black.bmp.\r\nNot a regular file");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Stop);
    EXPECT_FALSE(board->isVisible());
}

TEST_F(BlackboardTest, APipeAtTheBoardFileIsNeitherReadNorWritten)
{
    ASSERT_TRUE(makeDataFolder());
    // Opening a named pipe in the plain way blocks until someone opens the other end, so a board
    // that read or wrote it could hang the program.
    NamedPipe pipe(boardFile().toStdString());
    ASSERT_TRUE(pipe.made());
    auto board = openBoard();
    EXPECT_TRUE(isEmpty(surface(*board)->image()));
    EXPECT_TRUE(fake.dialogs.messages.empty());
    drag(surface(*board), {{30, 30}, {60, 30}});
    control<QAction>(*board, "menuexit")->trigger();

    EXPECT_FALSE(pipe.readerWaited());
    EXPECT_FALSE(pipe.writerWaited());
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text.toStdString(),
              "The blackboard could not be saved as black.bmp.\r\nNot a regular file");
    EXPECT_FALSE(board->isVisible());
}

// A link to a device is no dotfile setup: the device is neither read nor written, and the board
// takes the link's place.
TEST_F(BlackboardTest, ALinkToADeviceAtTheBoardFileIsReplacedByTheBoard)
{
    ASSERT_TRUE(makeDataFolder());
    // QFile::link takes the target first and the new link's path second.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), boardFile()));
    auto board = openBoard();
    EXPECT_TRUE(isEmpty(surface(*board)->image()));
    drag(surface(*board), {{30, 30}, {60, 30}});
    control<QAction>(*board, "menuexit")->trigger();
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_FALSE(QFileInfo(boardFile()).isSymLink());
    EXPECT_FALSE(isEmpty(savedBoard()));
    // isFile is false for a device, so this shows that /dev/null has not itself become a plain
    // file.
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile());
}

// No board is larger than about 16 MiB: a sparse file of 2 GiB is never read into memory, and is
// left as it is until the user draws and exits.
TEST_F(BlackboardTest, AHugeBoardFileIsLeftUnreadAndTheBoardStartsEmpty)
{
    // The rest runs where this call gives true; otherwise the test ends here.
    if (!ChildTestRun::hereWithinOneGigabyte())
        return;
    ASSERT_TRUE(makeDataFolder());
    {
        QFile huge(boardFile());
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write("BM");
        // Growing the file by resize sets its length without writing the bytes. The qint64 is
        // needed because 2 shifted left by 30 is 2147483648, one more than a 32-bit int can hold.
        ASSERT_TRUE(huge.resize(qint64(2) << 30));
    }
    // Set up before the board opens, because the warning comes while the file is looked at.
    LoggedWarnings warnings;
    auto board = openBoard();
    EXPECT_TRUE(isEmpty(surface(*board)->image()));
    EXPECT_TRUE(warnings.contain("larger than any board")) << warnings.all().toStdString();
    EXPECT_EQ(QFileInfo(boardFile()).size(), qint64(2) << 30);
    control<QAction>(*board, "menuexit")->trigger();
    EXPECT_EQ(QFileInfo(boardFile()).size(), qint64(2) << 30) << "an unchanged board is not written";
}

// A dotfile setup's link to a file of the user's is written through and stays a link; a link that
// leads nowhere is replaced, and makes nothing where it pointed.
TEST_F(BlackboardTest, ALinkIsWrittenThroughOnlyToAFileOfTheUsers)
{
    ASSERT_TRUE(makeDataFolder());
    const QString kept = workDir.filePath(QStringLiteral("boards/mine.bmp"));
    ASSERT_TRUE(QDir(workDir.path()).mkdir(QStringLiteral("boards")));
    for (const bool targetExists : {true, false}) {
        // Removes the link of the round before and not its target, so the target is removed
        // separately.
        QFile::remove(boardFile());
        QFile::remove(kept);
        if (targetExists) {
            // A picture of 8 by 8, much smaller than the board. The size read back at the end of
            // the round shows that the board was written over it.
            ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(kept, "BMP"));
        }
        ASSERT_TRUE(QFile::link(kept, boardFile()));
        auto board = openBoard();
        drag(surface(*board), {{30, 30}, {60, 30}});
        control<QAction>(*board, "menuexit")->trigger();
        EXPECT_TRUE(fake.dialogs.messages.empty());
        // In the first round the link stays and its target takes the board. In the second a plain
        // file stands in the link's place, and nothing appears at the path it pointed to.
        EXPECT_EQ(QFileInfo(boardFile()).isSymLink(), targetExists);
        EXPECT_EQ(QFileInfo::exists(kept), targetExists);
        EXPECT_EQ(savedBoard().size(), surface(*board)->size()) << targetExists;
    }
}

// The program's folder as a link to another: the board is not written there.
TEST_F(BlackboardTest, AFolderThatIsALinkIsNotWrittenInto)
{
    QTemporaryDir elsewhere;
    const QString folder = QFileInfo(boardFile()).absolutePath();
    // Makes the parent folders and stops there, because the link has to take the name of the
    // program's folder itself.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
    auto board = openBoard();
    drag(surface(*board), {{30, 30}, {60, 30}});
    control<QAction>(*board, "menuexit")->trigger();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text.toStdString(),
              "The blackboard could not be saved as black.bmp.\r\n" + folder.toStdString() +
                  " is not a folder of this user");
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    // Removes the link and not the folder it leads to.
    QFile::remove(folder);
}

TEST_F(BlackboardTest, IsPlacedNotScaledOnALargerScreen)
{
    // The screen size is held both by the fake screen and by state, and both are set before the
    // window is built.
    fake.screen.size = QSize(1024, 768);
    state.screenWidth = 1024;
    state.screenHeight = 768;
    auto board = openBoard();
    EXPECT_FALSE(board->isMaximized());
    EXPECT_EQ(board->pos(), QPoint(67, 67));
    // The same size as on first use, so a larger screen moves the board without stretching it.
    EXPECT_EQ(surface(*board)->size(), QSize(641, 393));
    EXPECT_EQ(control<QFrame>(*board, "Picture3", 0)->geometry(), QRect(232, 416, 41, 25));
}

TEST_F(BlackboardTest, IsMaximisedOnTheDesignScreen)
{
    // The screen sizes keep the defaults of state and fake, which count as the design screen.
    auto board = openBoard();
    EXPECT_TRUE(board->isMaximized());
}

// The board shows its drawing at the screen's pixel ratio and keeps the one-pixel-per-point
// image for the file beside it.
TEST_F(BlackboardTest, ShowsTheDrawingAtThePixelRatioAndSavesItAtOne)
{
    auto board = openBoard();
    drag(surface(*board), {{30, 30}, {60, 30}});
    const DrawingBoard *drawn = surface(*board);
    const qreal ratio = drawn->devicePixelRatioF();
    EXPECT_EQ(drawn->shownImage().devicePixelRatio(), ratio);
    // At a ratio of 2 the shown picture would be 1282 by 786 pixels, while the one kept for the
    // file stays at 641 by 393. Point 45,30 is then pixel 90,60 of the shown one.
    EXPECT_EQ(drawn->shownImage().size(), drawn->size() * ratio);
    EXPECT_EQ(drawn->image().devicePixelRatio(), 1.0);
    EXPECT_EQ(drawn->image().size(), drawn->size());
    EXPECT_EQ(drawn->image().format(), QImage::Format_RGB32);
    EXPECT_FALSE(isEmpty(drawn->shownImage()));
    EXPECT_EQ(drawn->shownImage().pixelColor(QPoint(45, 30) * ratio), drawn->image().pixelColor(45, 30));
}

} // namespace
