#pragma once

#include "core/document/ProjectRecord.h"
#include "core/document/ShownDocument.h"
#include "core/printing/PrintWrapper.h"
#include "core/printing/PrintedArticle.h"
#include "core/search/SearchableTexts.h"
#include "core/story/StoryInputs.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

// How a fuzz input's bytes become the values a target works on, and how the seed corpus writes
// them: numbers little-endian, a text as a 16-bit length and its bytes. Reading past the end
// gives zeros and cut texts, so every byte string is an input.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : m_next(data), m_end(data + size) {}

    template <typename T> void operator()(T &value)
    {
        static_assert(std::is_integral_v<T>);
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T) && m_next != m_end; ++i)
            bits |= std::uint64_t{*m_next++} << (8 * i);
        value = static_cast<T>(bits);
    }

    void operator()(std::string &text) { (*this)(text, 0xFFFF); }

    // A text no longer than its field or the rule that reads it allows: bytes a longer one would
    // spend are left for the fields behind it. Assigned in place, so a text kept from input to
    // input is not allocated again.
    void operator()(std::string &text, std::size_t limit)
    {
        std::uint16_t length = 0;
        (*this)(length);
        const auto taken = std::min({std::size_t{length}, limit, static_cast<std::size_t>(m_end - m_next)});
        text.assign(reinterpret_cast<const char *>(m_next), taken);
        m_next += taken;
    }

    template <typename T> T take()
    {
        T value{};
        (*this)(value);
        return value;
    }

    std::string rest()
    {
        std::string text(reinterpret_cast<const char *>(m_next), static_cast<std::size_t>(m_end - m_next));
        m_next = m_end;
        return text;
    }

    bool atEnd() const { return m_next == m_end; }

private:
    const std::uint8_t *m_next;
    const std::uint8_t *m_end;
};

// The writing side of the same format, for the seed corpus.
class FuzzSeed
{
public:
    template <typename T> void operator()(const T &value)
    {
        static_assert(std::is_integral_v<T>);
        const auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            m_bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));
    }

    void operator()(const std::string &text, std::size_t limit = 0xFFFF)
    {
        const std::size_t length = std::min(text.size(), limit);
        (*this)(static_cast<std::uint16_t>(length));
        m_bytes.insert(m_bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    }

    void rest(const std::string &text) { m_bytes.insert(m_bytes.end(), text.begin(), text.end()); }

    const std::vector<unsigned char> &bytes() const { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};

// Stops the target with a message the fuzzer keeps beside the input: a broken promise, not a crash.
inline void fuzzCheck(bool promise, const char *what)
{
    if (!promise) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

// What Find and the word list read: the six section texts, the item counts as a file may hold
// them (any 16-bit value) and the notes.
struct FuzzDocument
{
    std::array<std::string, SearchableTexts::sectionCount> sections;
    ProjectRecord record;

    // Both directions share one field order: Bytes is FuzzInput when reading, FuzzSeed when writing.
    template <typename Bytes> void exchange(Bytes &bytes)
    {
        for (auto &count : record.itemcount)
            bytes(count);
        for (auto &text : sections)
            bytes(text);
        for (auto &list : record.itemtext)
            for (auto &note : list)
                bytes(note);
    }

    SearchableTexts texts() const { return SearchableTexts(sections, record); }
};

// What the news story is written from, every field as hostile as the bytes make it.
template <typename Bytes> void exchangeStoryInputs(Bytes &bytes, StoryInputs &in)
{
    bytes(in.rating);
    bytes(in.ratingText);
    bytes(in.overallText);
    bytes(in.company);
    bytes(in.bylineCopy);
    bytes(in.byline);
    bytes(in.title);
    for (auto &text : in.texts)
        bytes(text);
    for (auto &name : in.sectionNames)
        bytes(name);
    bytes(in.peopleListName);
    bytes(in.todoListName);
    for (auto &count : in.itemCounts)
        bytes(count);
    for (auto &list : in.itemNames)
        for (auto &name : list)
            bytes(name);
    for (auto &name : in.legendNames)
        bytes(name);
    for (auto &value : in.barValues)
        bytes(value);
    bytes(in.graphTitle);
    bytes(in.messageText);
    for (auto &value : in.newsValues)
        bytes(value);
}

// A print-out's inputs: the controls' texts, the record's confidences and item lists, an article
// or none, the printer's page height, and which printer call fails (0: none does). Each text is
// no longer than its field, and a wrapped one no longer than the print-out takes of it.
struct FuzzPrintout
{
    static constexpr std::size_t titleWidth = 150;
    static constexpr std::size_t sectionNameWidth = 11;
    // "by " and the 18 characters of the owner's name; the 32 of the company name.
    static constexpr std::size_t headerLineWidth = 32;
    // A percentage with its sign.
    static constexpr std::size_t numberWidth = 8;
    // The article's masthead and headline quote the company, the owner and the title.
    static constexpr std::size_t articleLineWidth = 2 * titleWidth;

    ShownDocument source;
    ProjectRecord record;
    std::uint8_t withArticle = 0;
    PrintedArticle article;
    std::int16_t linesPerPage = 60;
    std::uint16_t failingCall = 0;

    template <typename Bytes> void exchange(Bytes &bytes)
    {
        bytes(linesPerPage);
        bytes(failingCall);
        bytes(withArticle);
        bytes(source.title, titleWidth);
        bytes(source.company, headerLineWidth);
        bytes(source.byline, headerLineWidth);
        bytes(source.ratingText, numberWidth);
        bytes(source.overallText, numberWidth);
        bytes(article.masthead, articleLineWidth);
        bytes(article.headline, articleLineWidth);
        bytes(article.paragraph1, PrintWrapper::printedLength);
        bytes(article.paragraph2, PrintWrapper::printedLength);
        for (auto &name : source.sectionNames)
            bytes(name, sectionNameWidth);
        for (auto &text : source.texts)
            bytes(text, PrintWrapper::printedLength);
        for (int section = 1; section <= 8; ++section)
            bytes(record.confidence(section));
        for (auto &count : record.itemcount)
            bytes(count);
        for (int list = 0; list < ProjectRecord::listCount; ++list) {
            for (int item = 0; item < ProjectRecord::itemsPerList; ++item) {
                bytes(record.itemname[list][item], std::size_t{ProjectRecord::itemNameWidth});
                bytes(record.itemtext[list][item], std::size_t{ProjectRecord::itemTextWidth});
            }
        }
    }
};
