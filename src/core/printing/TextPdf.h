#pragma once

#include <string>
#include <vector>

// Pages of plain text as a PDF file, set in the standard Courier font every PDF reader has, so
// nothing needs embedding and the file's 8-bit (Windows-1252) characters go in unchanged.
namespace TextPdf {

// All in points (1/72 inch). Lines are set in rows of lineSpacing from the top margin down;
// there is no right margin because lines are never wrapped here.
struct Layout
{
    double pageWidth = 0;
    double pageHeight = 0;
    double leftMargin = 0;
    double topMargin = 0;
    double bottomMargin = 0;
    double fontSize = 0;
    double lineSpacing = 0;
};

using Page = std::vector<std::string>;

// The rows between the top and bottom margins; at least one, so every line has a place.
int linesPerPage(const Layout &layout);

// A complete PDF 1.4 file holding the pages in order, titled with the given text (a reader shows
// it in its title bar) and naming this program as its creator and producer. Lines longer than the page simply
// run off its edge, and lines beyond linesPerPage below the bottom margin: the caller breaks the pages. No
// pages at all still give a file with one blank page, because a PDF reader shows nothing for a document of
// none. Control characters print as blanks so the columns stay in place.
std::string document(const Layout &layout, const std::vector<Page> &pages, const std::u16string &title = {});

} // namespace TextPdf
