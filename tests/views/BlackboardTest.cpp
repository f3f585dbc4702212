/*
 * Drives the blackboard window with simulated mouse and keys and checks its pixels, its dialog
 * result and the file black.bmp. The board finds that file by a relative name, so each test first
 * moves into an empty temporary directory and may put a file there before opening the board. Exit
 * saves and accepts, while closing the window rejects and leaves the file alone. Messages go to
 * the fake platform, where tests can count them.
 */
#include "app/ProgramState.h"
#include "fakes/FakePlatform.h"
#include "views/DrawingBoard.h"
#include "views/Form3.h"

#include <QAction>
#include <QDir>
#include <QFile>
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

// Every test runs in a working directory of its own, where the board file lives.
class BlackboardTest : public ::testing::Test
{
protected:
    // A fatal failure here skips the test body, so no test reads or writes black.bmp in the
    // directory it was started from.
    void SetUp() override
    {
        ASSERT_TRUE(workDir.isValid());
        ASSERT_TRUE(QDir::setCurrent(workDir.path()));
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    std::unique_ptr<Form3> openBoard()
    {
        auto board = std::make_unique<Form3>(state, fake.platform);
        board->show();
        // A function that returns a value cannot use ASSERT, so a failed wait is recorded and the
        // test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(board.get()));
        return board;
    }

    // Presses at the first point, moves through the others and releases at the last. It needs at
    // least one point.
    static void drag(DrawingBoard *board, std::initializer_list<QPoint> points)
    {
        QTest::mousePress(board, Qt::LeftButton, {}, *points.begin());
        for (auto point = points.begin() + 1; point != points.end(); ++point)
            QTest::mouseMove(board, *point);
        QTest::mouseRelease(board, Qt::LeftButton, {}, *(points.end() - 1));
    }

    static QColor pixel(const Form3 &board, int x, int y) { return board.Picture1->image().pixelColor(x, y); }

    // Empty means black all over. Both images are brought to one format first, because images in
    // different formats do not compare equal.
    static bool isEmpty(const QImage &image)
    {
        QImage empty(image.size(), QImage::Format_RGB32);
        empty.fill(Qt::black);
        return image.convertToFormat(QImage::Format_RGB32) == empty;
    }

    static QImage savedBoard()
    {
        return QImage(QStringLiteral("black.bmp")).convertToFormat(QImage::Format_RGB32);
    }

    static QByteArray fileBytes(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Read while the fixture is constructed, before SetUp changes the directory. TearDown goes
    // back there before workDir is destroyed and its directory removed.
    QString previousDir = QDir::currentPath();
    QTemporaryDir workDir;
    ProgramState state;
    FakePlatform fake;
};

TEST_F(BlackboardTest, FirstUseShowsAnEmptyBoardSilently)
{
    auto board = openBoard();
    EXPECT_EQ(board->windowTitle(), "Maiin Program Blackboard");
    EXPECT_EQ(board->Label1->text(),
              " Drag Mouse to Draw.  Position mouse and Click Mouse Button thenType Text"
              "    (this is separate from .kov files)");
    EXPECT_EQ(board->Picture1->size(), QSize(641, 393));
    EXPECT_TRUE(isEmpty(board->Picture1->image()));
    EXPECT_TRUE(fake.dialogs.messages.empty());
    EXPECT_EQ(board->Picture2->palette().color(QPalette::Window), white);
    // The order matters to the other tests, which click swatch 4 for light red and swatch 7 for
    // white.
    const QColor palette[8] = {{128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                               {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(board->Picture3[i]->palette().color(QPalette::Window), palette[i]) << i;
}

TEST_F(BlackboardTest, AnUnreadableBoardFileGivesAnEmptyBoardSilently)
{
    QFile file(QStringLiteral("black.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text starts with the two letters that mark a BMP file, but no valid header follows.
    file.write("BM not really a picture");
    file.close();
    auto board = openBoard();
    EXPECT_TRUE(isEmpty(board->Picture1->image()));
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(BlackboardTest, DrawingSavedByExitComesBackOnReopening)
{
    auto board = openBoard();
    QTest::mouseClick(board->Picture3[4], Qt::LeftButton);
    EXPECT_EQ(board->Picture2->palette().color(QPalette::Window), lightRed);
    drag(board->Picture1, {{30, 30}, {60, 30}, {90, 60}});
    // Pressing draws nothing; the first move only a dot; the next a line.
    EXPECT_EQ(pixel(*board, 30, 30), black);
    // Halfway between the press and the first move: a line from the press would have coloured it.
    EXPECT_EQ(pixel(*board, 45, 30), black);
    EXPECT_EQ(pixel(*board, 60, 30), lightRed);
    EXPECT_EQ(pixel(*board, 75, 45), lightRed);
    EXPECT_EQ(pixel(*board, 90, 60), lightRed);
    // The pen is three pixels wide.
    EXPECT_EQ(pixel(*board, 75, 46), lightRed);
    // On a 45 degree line a three pixel pen reaches about two pixels above and below the middle,
    // so 46 is coloured and 49 is not.
    EXPECT_EQ(pixel(*board, 75, 49), black);
    const QImage drawn = board->Picture1->image();

    board->menuexit->trigger();
    EXPECT_EQ(board->result(), QDialog::Accepted);
    EXPECT_FALSE(board->isVisible());
    // Saving must leave the board file and no temporary file beside it.
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList({"black.bmp"}));
    EXPECT_EQ(savedBoard(), drawn);

    auto reopened = openBoard();
    EXPECT_EQ(reopened->Picture1->image(), drawn);
}

TEST_F(BlackboardTest, DragAlongTheLeftEdgeDrawsDotsUntilItLeavesIt)
{
    auto board = openBoard();
    // While x is 0 each move leaves a separate dot, so y 55 stays black between the dots at 50 and
    // 60. The first point off the edge, at x 30, is still a dot; the line starts from there to x
    // 60.
    drag(board->Picture1, {{0, 40}, {0, 50}, {0, 60}, {30, 60}, {60, 60}});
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
    drag(board->Picture1, {{100, 100}, {150, 100}, {300, 100}});
    QTest::mouseClick(board->Command1, Qt::LeftButton);
    EXPECT_EQ(board->Picture2->palette().color(QPalette::Window), black);
    // The first move only dabs at y 95; the line from there to y 150 crosses the white one at y
    // 100. It must clear at least x 195 to 205 and leave 190 white.
    drag(board->Picture1, {{200, 50}, {200, 95}, {200, 150}});
    for (int x : {195, 200, 205})
        EXPECT_EQ(pixel(*board, x, 100), black) << x;
    EXPECT_EQ(pixel(*board, 190, 100), white);

    // A click puts the text position 200 twips above the pointer; black text leaves no trace.
    const QImage beforeTyping = board->Picture1->image();
    // At 15 twips to the pixel, 200 twips are about 13 pixels, so the text starts near y 237, the
    // top of the rectangle tested below.
    QTest::mouseClick(board->Picture1, Qt::LeftButton, {}, QPoint(400, 250));
    QTest::keyClicks(board->Picture1, QStringLiteral("Hi"));
    EXPECT_EQ(board->Picture1->image(), beforeTyping);

    QTest::mouseClick(board->Picture3[7], Qt::LeftButton);
    QTest::keyClicks(board->Picture1, QStringLiteral("Hi"));
    const QImage typed = board->Picture1->image();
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
    ASSERT_TRUE(picture.save(QStringLiteral("black.bmp"), "BMP"));
    // Comparing bytes and not pixels also catches a file that was rewritten with the same picture.
    const QByteArray before = fileBytes(QStringLiteral("black.bmp"));

    auto board = openBoard();
    EXPECT_EQ(pixel(*board, 10, 10), lightRed);
    board->menuerase->trigger();
    EXPECT_TRUE(isEmpty(board->Picture1->image()));
    board->close();
    EXPECT_EQ(board->result(), QDialog::Rejected);
    EXPECT_EQ(fileBytes(QStringLiteral("black.bmp")), before);

    auto again = openBoard();
    EXPECT_EQ(pixel(*again, 10, 10), lightRed);
    again->menuerase->trigger();
    again->menuexit->trigger();
    EXPECT_TRUE(isEmpty(savedBoard()));
}

TEST_F(BlackboardTest, EscNeitherClosesTheBoardNorThrowsTheDrawingAway)
{
    auto board = openBoard();
    board->setModal(true);
    drag(board->Picture1, {{100, 100}, {150, 100}, {300, 100}});
    const QImage drawn = board->Picture1->image();

    // The eraser button takes the focus when clicked; Esc there, and on the window itself.
    QTest::mouseClick(board->Command1, Qt::LeftButton);
    // A QDialog rejects on Esc by default, which would hide the board without saving it.
    for (QWidget *target : {static_cast<QWidget *>(board->Command1), static_cast<QWidget *>(board.get())}) {
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_TRUE(board->isVisible()) << target->objectName().toStdString();
    }
    EXPECT_EQ(board->Picture1->image(), drawn);

    board->menuexit->trigger();
    EXPECT_EQ(board->result(), QDialog::Accepted);
    EXPECT_EQ(savedBoard(), drawn.convertToFormat(QImage::Format_RGB32));
}

TEST_F(BlackboardTest, ABoardThatCannotBeSavedIsReported)
{
    // A directory with the file's name makes saving fail whatever rights the user running the test
    // has.
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("black.bmp")));
    auto board = openBoard();
    board->menuexit->trigger();
    // Exactly one message also shows that opening the board reported nothing. The board still
    // closes after the failure.
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "The blackboard could not be saved as black.bmp.");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MessageIcon::Stop);
    EXPECT_FALSE(board->isVisible());
}

TEST_F(BlackboardTest, IsPlacedNotScaledOnALargerScreen)
{
    // The screen size comes from the program state and must be set before the board is built.
    state.screenWidth = 1024;
    state.screenHeight = 768;
    auto board = openBoard();
    EXPECT_FALSE(board->isMaximized());
    EXPECT_EQ(board->pos(), QPoint(67, 67));
    EXPECT_EQ(board->Picture1->size(), QSize(641, 393));
    EXPECT_EQ(board->Picture3[0]->geometry(), QRect(232, 416, 41, 25));
}

TEST_F(BlackboardTest, IsMaximisedOnTheDesignScreen)
{
    // The state keeps its default screen size here, which counts as the design screen.
    auto board = openBoard();
    EXPECT_TRUE(board->isMaximized());
}

} // namespace
