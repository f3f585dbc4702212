/*
 * Writes an odd record to a project file, opens that file through the main window's menu action,
 * and compares what the window shows with what ShownDocument::opened() works out from the record
 * alone. Each case starts from a default ProjectRecord and changes only the fields it is about.
 * Both sides start from the file, so a change made by saving and reading cannot pass for a
 * difference in display.
 */
#include "core/document/ShownDocument.h"
#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/ProjectFiles.h"
#include "gui/document/ProgramState.h"
#include "gui/document/ProjectFile.h"
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The export never makes a window: it writes what the main window would show of the file just
// opened. These records hold what a window is most likely to show differently from the file.
namespace {

struct OddRecord
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char *name;
    std::function<void(ProjectRecord &)> fill;
};

void PrintTo(const OddRecord &record, std::ostream *out)
{
    *out << record.name;
}

// Every field the main window shows, each given the same text.
void everyShownField(ProjectRecord &record, const std::string &text)
{
    for (std::string *field : {&record.projecttitle, &record.company, &record.yourname, &record.review})
        *field = text;
    // Names run from section 2 to 8, texts from 1 to 6, so the two loops cannot be merged.
    for (int section = 2; section <= 8; ++section)
        record.sectionname(section) = text;
    for (int section = 1; section <= 6; ++section)
        record.sectiontext(section) = text;
}

// Each byte sits at the index of its own value, so substr(first, count) picks a range by value:
// substr(0x80, 0x30) gives 0x80 to 0xAF.
std::string allBytes()
{
    std::string text;
    for (int byte = 0; byte < 256; ++byte)
        text += char(byte);
    return text;
}

const std::vector<OddRecord> oddRecords = {
    {"BlanksAroundAndBlankOnly",
     [](ProjectRecord &r) {
         // The common text goes in first; the lines after it replace single fields and would be
         // lost if they came before.
         everyShownField(r, "  lead and trail  ");
         r.company = "   ";
         r.sectiontext(3) = "";
         r.yourname = "";
     }},
    {"LineBreaksLoneAndPaired", [](ProjectRecord &r) { everyShownField(r, "a\rb\nc\r\nd\n\re\r\n  \r\n "); }},
    {"EveryByte",
     [](ProjectRecord &r) {
         // Bytes 1 to 10, so the text holds a tab and ends in a line feed.
         everyShownField(r, allBytes().substr(1, 10));
         r.projecttitle = allBytes().substr(1, 149);
         r.review = allBytes().substr(128, 80);
         r.company = allBytes().substr(224);
         r.yourname = allBytes().substr(0x7f, 18);
         // The one field that also gets the zero byte, which a std::string keeps but a C string
         // would end at.
         r.sectiontext(1) = allBytes();
         r.sectiontext(2) = allBytes().substr(0x80, 0x30);
     }},
    {"AccessKeysAndMarkup",
     [](ProjectRecord &r) {
         // Qt labels read a doubled ampersand as a literal one and a single one as marking an
         // access key; here one is doubled, one stands before a blank and one before a letter.
         everyShownField(r, "&&Tom & &Jerry");
         r.review = "<b>bold</b> &amp; <i>not</i>";
         r.company = "<h1>Big</h1>";
         r.sectionname(7) = "&";
         r.sectionname(8) = "Ends in &";
     }},
    {"RatingAboveTheSlider", [](ProjectRecord &r) { r.rating = 101; }},
    {"RatingBelowTheSlider", [](ProjectRecord &r) { r.rating = -1; }},
    {"RatingAtTheLimits",
     [](ProjectRecord &r) {
         // The ends of the signed 16-bit range.
         r.rating = 32767;
         r.confidence(1) = -32768;
         r.confidence(8) = 32767;
     }},
    {"RatingZeroConfidencesAHalfApart",
     [](ProjectRecord &r) {
         r.rating = 0;
         // A half is where two ways of rounding part, giving 99 or 100.
         r.confidence(3) = 96; // the overall confidence is 99.5
     }},
};

class ShownDocumentTest : public ::testing::TestWithParam<OddRecord>
{
protected:
    QTemporaryDir dir;
    // The members depend on their order: the path needs the folder, and the window needs the state
    // and the platform, which must also outlive it.
    const QString path = dir.filePath(QStringLiteral("odd.kov"));
    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};

TEST_P(ShownDocumentTest, OfARecordOpenedIsWhatTheWindowShowsOnOpeningIt)
{
    ProjectRecord written;
    GetParam().fill(written);
    ProjectFiles::write(path, written);
    ProjectRecord read;
    ASSERT_TRUE(ProjectFile::read(path, read));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Queued before the action is triggered, as the file name is checked right after it with no
    // wait in between.
    fake.dialogs.openAnswers.push_back(path);
    control<QAction>(window, "MENUOPEN")->trigger();
    // Stops here if the file was not opened, since the comparisons below would then be made
    // against some other document.
    ASSERT_EQ(state.document.fileName(), path.toStdString());

    const ShownDocument shown = window.shownDocument();
    // Built from the record read back, not from the one written, because the window too knows only
    // what the file holds.
    const ShownDocument opened = ShownDocument::opened(read);
    EXPECT_EQ(opened.title, shown.title);
    EXPECT_EQ(opened.company, shown.company);
    EXPECT_EQ(opened.byline, shown.byline);
    EXPECT_EQ(opened.review, shown.review);
    for (std::size_t i = 0; i < shown.sectionNames.size(); ++i)
        EXPECT_EQ(opened.sectionNames[i], shown.sectionNames[i]) << "section name " << i + 1;
    for (std::size_t i = 0; i < shown.texts.size(); ++i)
        EXPECT_EQ(opened.texts[i], shown.texts[i]) << "section text " << i + 1;
    EXPECT_EQ(opened.rating, shown.rating);
    EXPECT_EQ(opened.ratingText, shown.ratingText);
    EXPECT_EQ(opened.overallText, shown.overallText);
}

INSTANTIATE_TEST_SUITE_P(OddRecords, ShownDocumentTest, ::testing::ValuesIn(oddRecords),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
