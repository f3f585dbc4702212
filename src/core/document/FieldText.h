#pragma once

#include <string>

// Small rules for the blank-padded 8-bit texts of the record and their captions.
namespace FieldText {

std::string trimTrailingBlanks(const std::string &text);
std::string trimBlanks(const std::string &text);
// A name shown as a title loses every "&" (a doubled one too).
std::string removeAmpersands(const std::string &text);
bool isBlank(const std::string &text);

} // namespace FieldText
