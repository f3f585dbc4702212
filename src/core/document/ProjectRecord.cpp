/*
 * Maps the record's fields to fixed offsets in a 29370-byte image and back. One table,
 * visitFields, serves both directions: toBytes and fromBytes each pass it a pair of callbacks, so
 * a field moved or added there changes reading and writing together. Integers are 16-bit
 * little-endian, and texts fill fixed widths. The constructor sets the starting texts and calls
 * the two reset methods for the graph and list fields.
 */
#include "core/document/ProjectRecord.h"

#include "core/document/DefaultTexts.h"
#include "core/document/FieldText.h"

#include <algorithm>

namespace {

// Each offset is the previous one plus the size of the block before it: 40 item texts of 400 bytes
// take 12379 to 28379, and 40 names of 20 bytes take that to 29179. The nine bar heights end at
// 29352 + 18 = 29370, which is fileSize.
constexpr int itemTextOffset = 12379;
constexpr int itemNameOffset = 28379;
constexpr int listFlagOffset = 29179;
constexpr int itemCountOffset = 29183;
constexpr int vertLabelOffset = 29187;
constexpr int horizLabelOffset = 29207;
constexpr int legendLabelOffset = 29237;
constexpr int graphTitleOffset = 29312;
constexpr int barHeightOffset = 29352;

// Calls integer(offset, field) and text(offset, width, field) for every field of the record in
// file order; Record is const for writing and mutable for reading.
template <typename Record, typename Integer, typename Text>
void visitFields(Record &r, Integer integer, Text text)
{
    integer(0, r.filemark);
    text(2, 18, r.yourname);
    integer(20, r.backcolor);
    text(22, 2000, r.sectiontext(1));
    text(2022, 150, r.projecttitle);
    // Section 1's text sits apart at 22, ahead of the project title; sections 2 to 6 follow one
    // another from 2172 up to the rating at 12172.
    for (int section = 2; section <= 6; ++section)
        text(2172 + 2000 * (section - 2), 2000, r.sectiontext(section));
    integer(12172, r.rating);
    for (int section = 2; section <= 8; ++section)
        text(12174 + 11 * (section - 2), 11, r.sectionname(section));
    text(12251, 80, r.review);
    for (int section = 1; section <= 8; ++section)
        integer(12331 + 2 * (section - 1), r.confidence(section));
    text(12347, 32, r.company);
    // The item tables run list 1 item 1, list 2 item 1, list 1 item 2, ...
    for (int list = 0; list < ProjectRecord::listCount; ++list) {
        for (int item = 0; item < ProjectRecord::itemsPerList; ++item) {
            // Both indexes count from 0: list 1, item 2 gives element 2 * 2 + 1 = 5, whose text
            // starts at 12379 + 5 * 400 = 14379.
            const int element = item * ProjectRecord::listCount + list;
            text(itemTextOffset + element * ProjectRecord::itemTextWidth, ProjectRecord::itemTextWidth,
                 r.itemtext[list][item]);
            text(itemNameOffset + element * ProjectRecord::itemNameWidth, ProjectRecord::itemNameWidth,
                 r.itemname[list][item]);
        }
        integer(listFlagOffset + 2 * list, r.listflag[list]);
        integer(itemCountOffset + 2 * list, r.itemcount[list]);
    }
    for (int i = 0; i < 2; ++i)
        text(vertLabelOffset + 10 * i, 10, r.vertlabel[i]);
    for (int i = 0; i < 3; ++i)
        text(horizLabelOffset + 10 * i, 10, r.horizlabel[i]);
    for (int i = 0; i < 3; ++i)
        text(legendLabelOffset + 25 * i, 25, r.legendlabel[i]);
    text(graphTitleOffset, 40, r.graphtitle);
    for (int i = 0; i < 9; ++i)
        integer(barHeightOffset + 2 * i, r.barheight[i]);
}

} // namespace

ProjectRecord::ProjectRecord()
    : yourname(DefaultTexts::ownerName), projecttitle(DefaultTexts::projectTitle),
      review(DefaultTexts::review), company(DefaultTexts::company)
{
    std::copy(DefaultTexts::sectionNames.begin(), DefaultTexts::sectionNames.end(), sectionnames.begin());
    resetGraphFields();
    resetItemLists();
}

int ProjectRecord::confidenceSum() const
{
    // Summed as int, since eight 16-bit values read from a file can exceed the 16-bit range.
    int sum = 0;
    for (int section = 1; section <= 8; ++section)
        sum += confidence(section);
    return sum;
}

// Item and graph texts are not trimmed here and keep their full width after a read.
void ProjectRecord::dropShownPadding()
{
    for (std::string *field : {&yourname, &projecttitle, &review, &company})
        *field = FieldText::trimTrailingBlanks(*field);
    for (std::string &text : sectiontexts)
        text = FieldText::trimTrailingBlanks(text);
    for (std::string &name : sectionnames)
        name = FieldText::trimTrailingBlanks(name);
}

void ProjectRecord::resetGraphFields()
{
    vertlabel = {"0", "0"};
    horizlabel = {"0", "0", "0"};
    legendlabel = {};
    graphtitle.clear();
    barheight.fill(100);
}

void ProjectRecord::resetItemLists()
{
    listflag.fill(-1);
    itemcount.fill(0);
    for (auto &list : itemname)
        list.fill(std::string());
    for (auto &list : itemtext)
        list.fill(std::string());
}

std::vector<unsigned char> ProjectRecord::toBytes() const
{
    // The blanks filled in here are the padding, as the text callback copies only the characters a
    // field has.
    std::vector<unsigned char> bytes(fileSize, ' ');
    unsigned char *out = bytes.data();
    visitFields(
        *this,
        [out](int offset, std::int16_t value) {
            const auto bits = static_cast<std::uint16_t>(value);
            out[offset] = static_cast<unsigned char>(bits & 0xFF);
            out[offset + 1] = static_cast<unsigned char>(bits >> 8);
        },
        [out](int offset, int width, const std::string &text) {
            // Left-aligned, blank-padded, cut to the width.
            const auto used = std::min<std::size_t>(text.size(), static_cast<std::size_t>(width));
            // Copied as bytes of the same type, so the copy is one block move rather than a
            // character-by-character conversion (ten times slower on a whole record).
            std::copy_n(reinterpret_cast<const unsigned char *>(text.data()), used, out + offset);
        });
    // Overwrites the filemark field just written, so the image carries the identification whatever
    // the record held: 4848 is 0x12F0, stored as F0 12.
    out[0] = identification & 0xFF;
    out[1] = identification >> 8;
    return bytes;
}

void ProjectRecord::fromBytes(const unsigned char *in)
{
    visitFields(
        *this,
        [in](int offset, std::int16_t &value) {
            // The cast through the unsigned type restores the sign: bytes FF FF give 65535, then
            // -1.
            value = static_cast<std::int16_t>(static_cast<std::uint16_t>(in[offset] | (in[offset + 1] << 8)));
        },
        [in](int offset, int width, std::string &text) {
            text.assign(reinterpret_cast<const char *>(in + offset), static_cast<std::size_t>(width));
        });
}
