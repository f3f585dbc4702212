/*
 * Lets the line printer draw into real PDF files in a temporary folder and judges it by the bytes
 * that land on disk. The fixture prints through a writer the test owns, while the last two tests
 * build their own printer, one owning its device and one whose device cannot open. Tests that read
 * a file back call end() first, since the PDF is complete only after that.
 */
#include "gui/platform/QtLinePrinter.h"

#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

class QtLinePrinterTest : public ::testing::Test
{
protected:
    QByteArray pdf() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    qsizetype pageCount() const
    {
        // Page objects, not the "/Pages" tree that holds them.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        // Latin-1 turns each byte into one character, so compressed data in the PDF cannot upset
        // the search.
        return QString::fromLatin1(pdf()).count(page);
    }

    // Declared in the order they depend on each other: path needs the folder, the writer needs
    // path and the printer needs the writer. Destruction runs the other way, so the folder goes
    // last.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("out.pdf"));
    QPdfWriter writer{path};
    QtLinePrinter printer{writer};
};

TEST_F(QtLinePrinterTest, PrintsLinesAndPagesToPdf)
{
    EXPECT_TRUE(printer.printLine(QStringLiteral("Plan for the spring")));
    EXPECT_TRUE(printer.emptyLine());
    EXPECT_TRUE(printer.printLine(QStringLiteral("Second paragraph")));
    EXPECT_TRUE(printer.newPage());
    EXPECT_TRUE(printer.printLine(QStringLiteral("Page two")));
    EXPECT_TRUE(printer.end());
    EXPECT_TRUE(pdf().startsWith("%PDF"));
    EXPECT_EQ(pageCount(), 2);
}

TEST_F(QtLinePrinterTest, FullPageContinuesOnTheNextPage)
{
    // Far more lines than any page holds at the default font.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(printer.printLine(QStringLiteral("line %1").arg(i)));
    EXPECT_TRUE(printer.end());
    EXPECT_GT(pageCount(), 1);
}

// Both jobs go to the same path, so a count of 1 means the second job replaced the first.
TEST_F(QtLinePrinterTest, PrintsAgainAfterEnd)
{
    ASSERT_TRUE(printer.printLine(QStringLiteral("first job")));
    ASSERT_TRUE(printer.end());
    EXPECT_TRUE(printer.printLine(QStringLiteral("second job")));
    EXPECT_TRUE(printer.end());
    EXPECT_EQ(pageCount(), 1);
}

TEST(QtLinePrinterOwnDeviceTest, PrintsOntoTheDeviceItOwnsAndFinishesItWhenItGoes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("own.pdf"));
    {
        QtLinePrinter printer(std::make_unique<QPdfWriter>(path));
        ASSERT_TRUE(printer.printLine(QStringLiteral("Plan for the spring")));
        ASSERT_TRUE(printer.end());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("%%EOF"));
}

TEST(QtLinePrinterFailureTest, EveryCallFailsWhenTheDeviceCannotBeOpened)
{
    QTemporaryDir dir;
    // The folder "missing" is never made, so the writer cannot create its file.
    QPdfWriter writer(dir.filePath(QStringLiteral("missing/out.pdf")));
    QtLinePrinter printer(writer);
    EXPECT_FALSE(printer.printLine(QStringLiteral("text")));
    EXPECT_FALSE(printer.emptyLine());
    EXPECT_FALSE(printer.newPage());
    EXPECT_FALSE(printer.end());
}

} // namespace
