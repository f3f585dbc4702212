/*
 * Builds one fixed ProjectRecord from two sources: literals whose length is checked by exactly,
 * and prose drawn from a single ProseWriter with a constant seed. The writer carries its random
 * state and its used words from one text to the next, so what a call returns depends on the calls
 * before it. A literal of the wrong length throws std::logic_error, and the caller then gets no
 * record at all.
 */
#include "fulldocument/FullDocument.h"

#include "fulldocument/ProseWriter.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace {

// Limits of the boxes that are narrower than their field: the title box takes 30 characters
// and the graph's axis labels 7.
constexpr std::size_t titleLength = 30;
constexpr std::size_t axisLabelLength = 7;
constexpr std::size_t sectionTextLength = 2000;
constexpr std::size_t reviewLength = 80;

// Fixed texts must fill their field exactly, or the document would not be full.
std::string exactly(const char *text, std::size_t width)
{
    // strlen counts bytes, so the literals have to stay ASCII. The ampersand of a section name
    // counts as well: "&Objectives" is 11.
    if (std::strlen(text) != width)
        throw std::logic_error(std::string("not ") + std::to_string(width) + " characters: " + text);
    return text;
}

std::string capitalInitials(std::string text)
{
    // An initial is the first character or one after a blank: "new plan" becomes "New Plan". The
    // length never changes.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((i == 0 || text[i - 1] == ' ') && text[i] >= 'a' && text[i] <= 'z')
            text[i] = static_cast<char>(text[i] - 'a' + 'A');
    return text;
}

} // namespace

namespace FullDocument {

ProjectRecord record()
{
    ProjectRecord r;
    ProseWriter writer(4848);

    r.yourname = exactly("Margaret Ellsworth", 18);
    r.company = exactly("Northfield Ridge Engineering Ltd", 32);
    r.backcolor = 3;
    r.rating = 72;
    const std::array<const char *, 7> names = {"&Objectives", "&Strategies", "&Background", "&Milestones",
                                               "O&perations", "&Colleagues", "&Next Steps"};
    // Section 2 takes names[0] and section 8 names[6]; section 1 is given no name here.
    for (int section = 2; section <= 8; ++section)
        r.sectionname(section) = exactly(names[section - 2], 11);
    const std::array<std::int16_t, 8> confidences = {80, 65, 90, 55, 70, 85, 60, 75};
    for (int section = 1; section <= 8; ++section)
        r.confidence(section) = confidences[section - 1];

    // From here on the order of the calls shapes the result: a draw added, dropped or moved
    // changes the texts after it.
    r.projecttitle = capitalInitials(writer.phrase(titleLength));
    // The quotation marks take two of the 80 characters, which leaves 78 for the line.
    r.review = '"' + writer.line(reviewLength - 2) + '"';
    for (int section = 1; section <= 6; ++section)
        r.sectiontext(section) = writer.text(sectionTextLength);
    for (int list = 0; list < ProjectRecord::listCount; ++list) {
        r.itemcount[list] = ProjectRecord::itemsPerList;
        for (int item = 0; item < ProjectRecord::itemsPerList; ++item) {
            r.itemname[list][item] = writer.phrase(ProjectRecord::itemNameWidth);
            r.itemtext[list][item] = writer.text(ProjectRecord::itemTextWidth);
        }
    }

    r.vertlabel = {exactly("Revenue", axisLabelLength), exactly("Halfway", axisLabelLength)};
    r.horizlabel = {exactly("First year", 10), exactly("Second yr.", 10), exactly("Third year", 10)};
    r.legendlabel = {exactly("Sales in thousand dollars", 25), exactly("Costs in thousand dollars", 25),
                     exactly("Staff on the project team", 25)};
    r.graphtitle = exactly("Projected results over the next 3 years.", 40);
    r.barheight = {85, 40, 65, 100, 55, 20, 70, 90, 35};
    return r;
}

} // namespace FullDocument
