#pragma once

#include <array>

// The texts a new document starts with.
namespace DefaultTexts {

inline constexpr const char *untitled = "-Untitled-";
inline constexpr const char *ownerName = "The Project VP";
inline constexpr const char *projectTitle = "Tallowby";
inline constexpr const char *company = "Corvane";
inline constexpr const char *review =
    "\"Productive uses for this program are unkown\"             -recent product review";
// Section 1's button, which no one renames.
inline constexpr const char *ideaName = "&Idea";
// Sections 2 to 8.
inline constexpr std::array<const char *, 7> sectionNames = {"&Plus",   "&Minus",  "&Background", "P&laces",
                                                             "&Things", "Pe&ople", "To &Do"};

} // namespace DefaultTexts
