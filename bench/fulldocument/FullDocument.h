#pragma once

#include "core/document/ProjectRecord.h"

// A document as full as a user can make it, for benchmarks and tests: every text at the limit its
// box or window allows, with sentences and line breaks; both item lists at 20 items with
// 400-character notes; about 4000 distinct words of four or more letters, just under the word
// list's limit; every graph field, confidence and the rating set. The same on every run.
namespace FullDocument {

// An everyday word that comes again and again in every text, for a Find that walks many matches.
inline constexpr const char *commonWord = "plan";

ProjectRecord record();

} // namespace FullDocument
