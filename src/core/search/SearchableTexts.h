#pragma once

#include "core/document/ProjectRecord.h"

#include <array>
#include <string>
#include <string_view>

struct ShownDocument;

// The texts that Find and the word list read, in their order: the six large section boxes as they
// stand now, then the notes of each item list. Views only; what they look at must outlive them.
struct SearchableTexts
{
    static constexpr int sectionCount = 6;

    SearchableTexts() = default;
    // Sections 1..6 from the boxes, the notes and item counts from the record.
    SearchableTexts(const std::array<std::string, sectionCount> &sectionTexts, const ProjectRecord &record);
    SearchableTexts(std::array<std::string, sectionCount> &&, const ProjectRecord &) = delete;
    // Sections 1..6 as the main window shows them.
    SearchableTexts(const ShownDocument &shown, const ProjectRecord &record);
    SearchableTexts(ShownDocument &&, const ProjectRecord &) = delete;

    // The count as stored is any 16-bit value a file held; this is it clamped to 0..20.
    int itemCount(int list) const;

    std::array<std::string_view, sectionCount> sections;          // [section - 1]
    ProjectRecord::ItemTable<std::string_view> notes;             // [list - 1][item - 1]
    std::array<int, ProjectRecord::listCount> storedItemCounts{}; // [list - 1]
};
