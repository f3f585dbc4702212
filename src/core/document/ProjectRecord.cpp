/*
 * Converts the document between its fields and one fixed-size block of bytes. The layout is held
 * by visitFields alone; toBytes and fromBytes each hand it one callback for integers and one for
 * texts, so writing and reading share the same positions. Accessors that take a section number
 * reach the separately named members through tables of member pointers, and visitFields uses them
 * for names and confidences. The constructor sets the default texts and ends with the two reset
 * functions, which can also be called on their own.
 */
#include "core/document/ProjectRecord.h"

#include "core/document/DefaultTexts.h"

#include <algorithm>

namespace {

// Each offset is the previous one plus the size of the block between: 12379 plus 40 texts of 400
// gives 28379, and 40 names of 20 more give 29179. A changed width or count moves all the later
// offsets.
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
    // Each call carries its own offset, so the order of the calls does not affect the bytes.
    // Together the fields cover 0 to 29369 without a gap or an overlap, which a new or resized
    // field must preserve.
    integer(0, r.filemark);
    text(2, 18, r.yourname);
    integer(20, r.backcolor);
    text(22, 2000, r.ideatext);
    text(2022, 150, r.projecttitle);
    text(2172, 2000, r.sectiontext2);
    text(4172, 2000, r.sectiontext3);
    text(6172, 2000, r.sectiontext4);
    text(8172, 2000, r.sectiontext5);
    text(10172, 2000, r.sectiontext6);
    integer(12172, r.rating);
    // Section 2's name lies at 12174 and section 8's at 12240, ending just before the review at
    // 12251.
    for (int section = 2; section <= 8; ++section)
        text(12174 + 11 * (section - 2), 11, r.sectionName(section));
    text(12251, 80, r.review);
    for (int section = 1; section <= 8; ++section)
        integer(12331 + 2 * (section - 1), r.confidence(section));
    text(12347, 32, r.company);
    // The item tables run list 1 item 1, list 2 item 1, list 1 item 2, ...
    for (int list = 0; list < ProjectRecord::listCount; ++list) {
        for (int item = 0; item < ProjectRecord::itemsPerList; ++item) {
            // The file alternates between the lists while memory keeps them apart: list index 1,
            // item index 0 is element 1, its text at 12779; list index 0, item index 1 is element
            // 2, at 13179.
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

// Entry 0 is section 1; the entries must stay in section order because confidence() indexes by
// number.
std::int16_t ProjectRecord::*const confidenceMembers[] = {
    &ProjectRecord::confidence1, &ProjectRecord::confidence2, &ProjectRecord::confidence3,
    &ProjectRecord::confidence4, &ProjectRecord::confidence5, &ProjectRecord::confidence6,
    &ProjectRecord::confidence7, &ProjectRecord::confidence8,
};

std::string ProjectRecord::*const sectionTextMembers[] = {
    &ProjectRecord::ideatext,     &ProjectRecord::sectiontext2, &ProjectRecord::sectiontext3,
    &ProjectRecord::sectiontext4, &ProjectRecord::sectiontext5, &ProjectRecord::sectiontext6,
};

// Entry 0 is section 2, since the record stores no name for section 1; hence the - 2 in
// sectionName().
std::string ProjectRecord::*const sectionNameMembers[] = {
    &ProjectRecord::sectionname2, &ProjectRecord::sectionname3, &ProjectRecord::sectionname4,
    &ProjectRecord::sectionname5, &ProjectRecord::sectionname6, &ProjectRecord::sectionname7,
    &ProjectRecord::sectionname8,
};

} // namespace

ProjectRecord::ProjectRecord()
    : yourname(DefaultTexts::ownerName), projecttitle(DefaultTexts::projectTitle),
      sectionname2(DefaultTexts::sectionNames[0]), sectionname3(DefaultTexts::sectionNames[1]),
      sectionname4(DefaultTexts::sectionNames[2]), sectionname5(DefaultTexts::sectionNames[3]),
      sectionname6(DefaultTexts::sectionNames[4]), sectionname7(DefaultTexts::sectionNames[5]),
      sectionname8(DefaultTexts::sectionNames[6]), review(DefaultTexts::review),
      company(DefaultTexts::company)
{
    // Runs after the member initialisers and replaces their zeros: bars become 100 and list flags
    // -1.
    resetGraphFields();
    resetItemLists();
}

std::int16_t &ProjectRecord::confidence(int section)
{
    // Nothing checks the number here, so the caller must keep it within 1..8.
    return this->*confidenceMembers[section - 1];
}

std::int16_t ProjectRecord::confidence(int section) const
{
    return this->*confidenceMembers[section - 1];
}

int ProjectRecord::confidenceSum() const
{
    // An int holds the sum of eight 16-bit values whatever a file brought in: at most 8 * 32767 =
    // 262136.
    int sum = 0;
    for (int section = 1; section <= 8; ++section)
        sum += confidence(section);
    return sum;
}

std::string &ProjectRecord::sectionText(int section)
{
    return this->*sectionTextMembers[section - 1];
}

const std::string &ProjectRecord::sectionName(int section) const
{
    return this->*sectionNameMembers[section - 2];
}

std::string &ProjectRecord::sectionName(int section)
{
    return this->*sectionNameMembers[section - 2];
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
    // Starting from blanks is what pads the texts, as the text callback copies only the characters
    // present.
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
    // Must follow visitFields, which has just stored filemark here: a record read with another
    // mark is still written with 4848, as 0xF0 0x12.
    out[0] = identification & 0xFF;
    out[1] = identification >> 8;
    return bytes;
}

void ProjectRecord::fromBytes(const unsigned char *in)
{
    visitFields(
        *this,
        [in](int offset, std::int16_t &value) {
            // The 16 bits are reinterpreted as signed, so 0xFF 0xFF gives -1.
            value = static_cast<std::int16_t>(static_cast<std::uint16_t>(in[offset] | (in[offset + 1] << 8)));
        },
        [in](int offset, int width, std::string &text) {
            // The explicit length keeps padding and zero bytes, so writing an unchanged text back
            // yields the same bytes.
            text.assign(reinterpret_cast<const char *>(in + offset), static_cast<std::size_t>(width));
        });
}
