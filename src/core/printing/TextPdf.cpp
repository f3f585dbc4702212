#include "core/printing/TextPdf.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace TextPdf {

namespace {

// How far Courier's letters reach above and below the baseline, in ems.
constexpr double courierAscender = 0.629;
constexpr double courierDescender = 0.157;

// The catalog, the page tree and the font come first; then each page and its content stream.
constexpr int catalogObject = 1;
constexpr int pagesObject = 2;
constexpr int fontObject = 3;
constexpr int infoObject = 4;
constexpr int firstPageObject = 5;

constexpr const char *programName = "Tallowby 1.2";

int pageObject(std::size_t page)
{
    return firstPageObject + 2 * int(page);
}

int contentObject(std::size_t page)
{
    return pageObject(page) + 1;
}

// Written by hand rather than with printf, whose decimal point follows the locale the program
// runs in.
std::string number(double value)
{
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    if (result.ec != std::errc())
        return "0";
    std::string text(buffer.data(), result.ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string reference(int object)
{
    return std::to_string(object) + " 0 R";
}

// Control characters and the five codes Windows-1252 leaves undefined have no glyph in the
// font; a blank in their place keeps every later character in its column.
bool hasNoGlyph(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
           byte == 0x9D;
}

// A PDF string literal. Bytes above 0x7F go in as octal escapes so the whole file stays plain
// ASCII, which no transfer or editor can mangle.
void appendLiteral(std::string &out, const std::string &line)
{
    out += '(';
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (hasNoGlyph(byte)) {
            out += ' ';
        } else if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte > 0x7F) {
            out += '\\';
            out += char('0' + (byte >> 6));
            out += char('0' + ((byte >> 3) & 7));
            out += char('0' + (byte & 7));
        } else {
            out += c;
        }
    }
    out += ')';
}

// A text string in UTF-16BE with its byte-order mark, written in hex: any title a user types,
// yet the file stays plain ASCII.
std::string hexText(const std::u16string &text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex = "<FEFF";
    for (const char16_t unit : text) {
        for (int shift = 12; shift >= 0; shift -= 4)
            hex += digits[(unit >> shift) & 0xF];
    }
    return hex + '>';
}

std::string infoDictionary(const std::u16string &title)
{
    return "<< /Title " + hexText(title) + " /Creator (" + programName + ") /Producer (" + programName +
           ") >>";
}

// The baseline of the first row, which centres the letters in their row.
double firstBaseline(const Layout &layout)
{
    const double letterHeight = (courierAscender + courierDescender) * layout.fontSize;
    const double above = (layout.lineSpacing - letterHeight) / 2 + courierAscender * layout.fontSize;
    return layout.pageHeight - layout.topMargin - above;
}

// One text object: the first line shown where it stands, every later one after a move down a
// row ("'" does both), an empty line only by that move.
std::string pageContent(const Layout &layout, const Page &page)
{
    std::string content = "BT\n/F1 " + number(layout.fontSize) + " Tf\n" + number(layout.lineSpacing) +
                          " TL\n" + number(layout.leftMargin) + ' ' + number(firstBaseline(layout)) + " Td\n";
    for (std::size_t row = 0; row < page.size(); ++row) {
        const std::string &line = page[row];
        if (line.empty()) {
            if (row > 0)
                content += "T*\n";
            continue;
        }
        appendLiteral(content, line);
        content += row == 0 ? " Tj\n" : " '\n";
    }
    content += "ET\n";
    return content;
}

// The file as it grows, with where each object starts for the cross-reference table.
struct File
{
    std::string bytes;
    std::vector<std::size_t> offsets;
};

void addObject(File &file, int object, const std::string &body)
{
    file.offsets[std::size_t(object)] = file.bytes.size();
    file.bytes += std::to_string(object) + " 0 obj\n" + body + "\nendobj\n";
}

void addStream(File &file, int object, const std::string &data)
{
    addObject(file, object,
              "<< /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream");
}

std::string pageTree(std::size_t pageCount)
{
    std::string kids;
    for (std::size_t page = 0; page < pageCount; ++page)
        kids += (page > 0 ? " " : "") + reference(pageObject(page));
    return "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) + " >>";
}

std::string pageObjectBody(const Layout &layout, std::size_t page)
{
    return "<< /Type /Page /Parent " + reference(pagesObject) + " /MediaBox [0 0 " +
           number(layout.pageWidth) + ' ' + number(layout.pageHeight) + "] /Resources << /Font << /F1 " +
           reference(fontObject) + " >> >> /Contents " + reference(contentObject(page)) + " >>";
}

// Every entry is exactly 20 bytes, its line break included, as readers expect.
void addCrossReference(File &file)
{
    const std::size_t start = file.bytes.size();
    file.bytes += "xref\n0 " + std::to_string(file.offsets.size()) + "\n0000000000 65535 f \n";
    std::array<char, 24> entry{};
    for (std::size_t object = 1; object < file.offsets.size(); ++object) {
        std::snprintf(entry.data(), entry.size(), "%010zu 00000 n \n", file.offsets[object]);
        file.bytes += entry.data();
    }
    file.bytes += "trailer\n<< /Size " + std::to_string(file.offsets.size()) + " /Root " +
                  reference(catalogObject) + " /Info " + reference(infoObject) + " >>\nstartxref\n" +
                  std::to_string(start) + "\n%%EOF\n";
}

} // namespace

int linesPerPage(const Layout &layout)
{
    const double usable = layout.pageHeight - layout.topMargin - layout.bottomMargin;
    if (!(layout.lineSpacing > 0) || !(usable >= layout.lineSpacing))
        return 1;
    // A hair of tolerance, so a page meant to hold exactly n rows is not cut to n - 1 by rounding.
    return int(std::floor(usable / layout.lineSpacing + 1e-9));
}

std::string document(const Layout &layout, const std::vector<Page> &pages, const std::u16string &title)
{
    const std::vector<Page> blank(1);
    const std::vector<Page> &printed = pages.empty() ? blank : pages;

    File file;
    file.offsets.resize(std::size_t(contentObject(printed.size() - 1)) + 1);
    file.bytes.reserve(2048 + printed.size() * 4096);
    file.bytes += "%PDF-1.4\n";
    addObject(file, catalogObject, "<< /Type /Catalog /Pages " + reference(pagesObject) + " >>");
    addObject(file, pagesObject, pageTree(printed.size()));
    addObject(file, fontObject,
              "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>");
    addObject(file, infoObject, infoDictionary(title));
    for (std::size_t page = 0; page < printed.size(); ++page) {
        addObject(file, pageObject(page), pageObjectBody(layout, page));
        addStream(file, contentObject(page), pageContent(layout, printed[page]));
    }
    addCrossReference(file);
    return file.bytes;
}

} // namespace TextPdf
