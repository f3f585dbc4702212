/*
 * Pins the byte layout of a project record: a new record is written out and compared at fixed
 * offsets, then single fields are set and looked up in the bytes. Most tests go through toBytes,
 * and some read the bytes back with fromBytes to show that nothing is lost on the way. Existing
 * files depend on these offsets, so a moved field shows up here.
 */
#include "core/document/ProjectRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string bytesAt(const std::vector<unsigned char> &bytes, int offset, int count)
{
    // The range must lie inside the vector, as nothing checks it. Zero bytes are kept because the
    // string is built from iterators.
    return std::string(bytes.begin() + offset, bytes.begin() + offset + count);
}

int integerAt(const std::vector<unsigned char> &bytes, int offset)
{
    // Integers are stored low byte first. The cast brings back the sign: FF FF joins to 65535 and
    // becomes -1.
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

TEST(ProjectRecord, NewDocumentBytes)
{
    const auto bytes = ProjectRecord().toBytes();
    // A failed size check ends the test here, before the fixed offsets below could read past the
    // end.
    ASSERT_EQ(bytes.size(), 29370u);
    EXPECT_EQ(bytes[0], 0xF0);
    EXPECT_EQ(bytes[1], 0x12);
    EXPECT_EQ(bytesAt(bytes, 2, 18), "The Project VP    ");
    EXPECT_EQ(bytes[20], 0x0F);
    EXPECT_EQ(bytes[21], 0x00);
    // Forty notes of 400 bytes and forty names of 20 bytes make up these 16800 blanks.
    EXPECT_EQ(bytesAt(bytes, 12379, 29179 - 12379), std::string(29179 - 12379, ' '));
    EXPECT_EQ(integerAt(bytes, 29179), -1);
    EXPECT_EQ(integerAt(bytes, 29181), -1);
    EXPECT_EQ(integerAt(bytes, 29183), 0);
    EXPECT_EQ(bytesAt(bytes, 29187, 20), "0         0         ");
    // The last of nine bar heights, two bytes each: 29352 + 8 * 2 = 29368, which ends the record
    // at 29370.
    EXPECT_EQ(integerAt(bytes, 29352 + 16), 100);
    EXPECT_EQ(bytesAt(bytes, 12174, 11), "&Plus      ");
    EXPECT_EQ(bytesAt(bytes, 12240, 11), "To &Do     ");
    EXPECT_EQ(bytesAt(bytes, 12347, 32), "Corvane" + std::string(25, ' '));
}

struct FieldCase
{
    const char *name;
    void (*set)(ProjectRecord &);
    int offset;
    std::string bytes;
};

class FieldOffsets : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(FieldOffsets, FieldLandsAtItsOffset)
{
    ProjectRecord record;
    GetParam().set(record);
    const auto bytes = record.toBytes();
    EXPECT_EQ(bytesAt(bytes, GetParam().offset, int(GetParam().bytes.size())), GetParam().bytes);

    // Writing the record read back must give the same bytes, which also covers the fields the case
    // did not set.
    ProjectRecord back;
    back.fromBytes(bytes.data());
    EXPECT_EQ(back.toBytes(), bytes);
}

// The list index runs faster than the item index. Item 3 of list 2 is therefore the sixth name:
// 28379 + 5 * 20 = 28479. The 0x64 after the cut review is the low byte of the first confidence,
// 100, and proves the long text did not spill over. Strings holding a zero byte need an explicit
// length.
const std::vector<FieldCase> fieldCases = {
    {"itemcountOfList2", [](ProjectRecord &r) { r.itemcount[1] = 0x0102; }, 29185, "\x02\x01"},
    {"nameOfList2Item3", [](ProjectRecord &r) { r.itemname[1][2] = "third"; }, 28479,
     "third" + std::string(15, ' ')},
    {"noteOfList1Item1", [](ProjectRecord &r) { r.itemtext[0][0] = "first"; }, 12379, "first "},
    {"noteOfList2Item1", [](ProjectRecord &r) { r.itemtext[1][0] = "second"; }, 12779, "second "},
    {"negativeRating", [](ProjectRecord &r) { r.rating = -2; }, 12172, "\xFE\xFF"},
    {"confidence8", [](ProjectRecord &r) { r.confidence(8) = 7; }, 12345, std::string("\x07\x00", 2)},
    {"reviewCutToWidth", [](ProjectRecord &r) { r.review = std::string(90, 'r'); }, 12251,
     std::string(80, 'r') + "\x64"},
    {"graphTitle", [](ProjectRecord &r) { r.graphtitle = "Sales"; }, 29312, "Sales "},
    {"lastBarHeight", [](ProjectRecord &r) { r.barheight[8] = 5; }, 29368, std::string("\x05\x00", 2)},
};

INSTANTIATE_TEST_SUITE_P(Layout, FieldOffsets, ::testing::ValuesIn(fieldCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(ProjectRecord, FullWidthTextKeepsEveryByte)
{
    ProjectRecord record;
    // 1998 characters and the line break fill the field's 2000 bytes exactly; the next text is one
    // short and comes back with one blank of padding.
    record.sectiontext(3) = std::string(1998, 'x') + "\r\n";
    record.sectiontext(4) = std::string(1999, 'y');
    const auto bytes = record.toBytes();
    ProjectRecord back;
    back.fromBytes(bytes.data());
    EXPECT_EQ(back.sectiontext(3), record.sectiontext(3));
    EXPECT_EQ(back.sectiontext(4), std::string(1999, 'y') + " ");
}

TEST(ProjectRecord, WritesIdentificationWhateverTheFieldHolds)
{
    ProjectRecord record;
    // Written as it stands, this value would give the bytes 34 12.
    record.filemark = 0x1234;
    const auto bytes = record.toBytes();
    EXPECT_EQ(bytes[0], 0xF0);
    EXPECT_EQ(bytes[1], 0x12);
}

TEST(ProjectRecord, ResetsClearListsAndGraph)
{
    ProjectRecord record;
    record.itemname[1][19] = "x";
    record.itemtext[0][3] = "y";
    record.itemcount = {3, 4};
    record.listflag = {0, 0};
    record.legendlabel[2] = "z";
    record.barheight[4] = 1;
    record.vertlabel[0] = "9";
    record.resetItemLists();
    record.resetGraphFields();
    // Comparing whole records also catches a reset that clears a field to zero where a new record
    // holds another value.
    EXPECT_EQ(record.toBytes(), ProjectRecord().toBytes());
}

} // namespace
