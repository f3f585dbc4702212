#include "FuzzInput.h"

#include "core/printing/TextPdf.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

bool startsAt(const std::string &bytes, std::size_t offset, const std::string &text)
{
    return offset <= bytes.size() && bytes.compare(offset, text.size(), text) == 0;
}

// What a PDF reader relies on: plain ASCII, a cross-reference table whose every entry points at
// its object, a startxref that points at the table, and stream lengths that hold.
void checkDocument(const std::string &bytes, std::size_t pageCount)
{
    fuzzCheck(startsAt(bytes, 0, "%PDF-1.4\n"), "the file starts with its header");
    for (const char c : bytes)
        fuzzCheck(c == '\n' || (c >= 0x20 && c < 0x7F), "the file is plain ASCII");

    const std::size_t marker = bytes.rfind("startxref\n");
    fuzzCheck(marker != std::string::npos, "the file ends with startxref");
    const std::size_t table = std::stoul(bytes.substr(marker + 10));
    fuzzCheck(startsAt(bytes, table, "xref\n0 "), "startxref points at the table");
    const std::size_t objects = std::stoul(bytes.substr(table + 7));
    fuzzCheck(objects == 5 + 2 * std::max<std::size_t>(pageCount, 1), "every page has its two objects");
    const std::size_t entries = bytes.find('\n', table + 7) + 1 + 20;
    for (std::size_t object = 1; object < objects; ++object) {
        const std::size_t offset = std::stoul(bytes.substr(entries + 20 * (object - 1), 10));
        const std::string head = std::to_string(object) + " 0 obj\n";
        fuzzCheck(startsAt(bytes, offset, head), "each entry points at its object");
        // The lines' text may say anything, so a stream is found only where an object begins.
        const std::size_t body = offset + head.size();
        if (!startsAt(bytes, body, "<< /Length "))
            continue;
        const std::size_t length = std::stoul(bytes.substr(body + 11, 20));
        const std::size_t data = bytes.find(" >>\nstream\n", body) + 11;
        fuzzCheck(startsAt(bytes, data + length, "\nendstream\nendobj\n"), "a stream is as long as it says");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    // Eighths of a point, so odd fractions and negative sizes come up too.
    auto points = [&input] { return input.take<std::int16_t>() / 8.0; };
    TextPdf::Layout layout;
    for (double *value : {&layout.pageWidth, &layout.pageHeight, &layout.leftMargin, &layout.topMargin,
                          &layout.bottomMargin, &layout.fontSize, &layout.lineSpacing})
        *value = points();
    fuzzCheck(TextPdf::linesPerPage(layout) >= 1, "every page has a row");

    std::vector<TextPdf::Page> pages(input.take<std::uint8_t>() % 8);
    for (TextPdf::Page &page : pages) {
        page.resize(input.take<std::uint8_t>() % 16);
        for (std::string &line : page)
            input(line);
    }
    // Any UTF-16 at all, unpaired surrogates included, must still give a plain-ASCII title.
    const std::string titleBytes = input.take<std::string>();
    std::u16string title;
    for (std::size_t i = 0; i + 1 < titleBytes.size(); i += 2)
        title += char16_t(std::uint8_t(titleBytes[i]) | std::uint8_t(titleBytes[i + 1]) << 8);
    checkDocument(TextPdf::document(layout, pages, title), pages.size());
    return 0;
}
