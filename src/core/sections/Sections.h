#pragma once

#include <string>

// Sections 1 (Idea) to 8 and the keys that tag the confidence slider and the item-list editor.
namespace Sections {

inline constexpr int count = 8;

std::string key(int section);
// 0 when the key names no section.
int fromKey(const std::string &key);

// The average of the eight confidences to the nearest whole number, an exact half to the even one.
int overallConfidence(int confidenceSum);

} // namespace Sections
