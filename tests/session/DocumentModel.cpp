/*
 * Fills in a new document and compares documents as their files would bring them back.
 * sameFileAs() passes both sides through asRead(), which strips trailing blanks from a copy, and
 * compares them through fields(). A new member has to be added to fields(), and to asRead() if it
 * is a text, or the comparison will miss it or trip over its blanks.
 */
#include "session/DocumentModel.h"

#include <tuple>

namespace {

template <std::size_t n> void trim(std::array<std::string, n> &texts)
{
    for (std::string &text : texts)
        text = DocumentModel::withoutTrailingBlanks(text);
}

// The tuple only refers to the model's members, so it must not outlive the model. In sameFileAs()
// the temporary copies last until the comparison is done.
auto fields(const DocumentModel &m)
{
    return std::tie(m.yourname, m.backcolor, m.sectionTexts, m.projecttitle, m.rating, m.sectionNames,
                    m.review, m.confidences, m.company, m.lists, m.vertlabel, m.horizlabel, m.legendlabel,
                    m.graphtitle, m.barheight);
}

} // namespace

DocumentModel::DocumentModel()
    : yourname("The Project VP"), backcolor(15), projecttitle("Tallowby"),
      rating(100), sectionNames{"&Plus", "&Minus", "&Background", "P&laces", "&Things", "Pe&ople", "To &Do"},
      review("\"Productive uses for this program are unkown\"             -recent product review"),
      company("Corvane"), vertlabel{"0", "0"}, horizlabel{"0", "0", "0"}
{
    confidences.fill(100);
    barheight.fill(100);
}

std::string DocumentModel::withoutTrailingBlanks(const std::string &text)
{
    // Only spaces count as blanks. "ab  " has its last other character at 1 and keeps 2
    // characters; a text of spaces alone becomes empty.
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string DocumentModel::withoutBlanksAtEnds(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : withoutTrailingBlanks(text.substr(first));
}

DocumentModel DocumentModel::asRead() const
{
    DocumentModel read = *this;
    read.yourname = withoutTrailingBlanks(yourname);
    trim(read.sectionTexts);
    read.projecttitle = withoutTrailingBlanks(projecttitle);
    trim(read.sectionNames);
    read.review = withoutTrailingBlanks(review);
    read.company = withoutTrailingBlanks(company);
    // Places above the count are stripped too, because list comparison covers all of them.
    for (ItemList &list : read.lists) {
        for (Item &item : list.items) {
            item.name = withoutTrailingBlanks(item.name);
            item.text = withoutTrailingBlanks(item.text);
        }
    }
    trim(read.vertlabel);
    trim(read.horizlabel);
    trim(read.legendlabel);
    read.graphtitle = withoutTrailingBlanks(graphtitle);
    return read;
}

bool DocumentModel::sameFileAs(const DocumentModel &other) const
{
    return fields(asRead()) == fields(other.asRead());
}
