#pragma once

// The design names of the word-list window and its controls: their object names.
namespace WordListDialogNames {

inline constexpr char window[] = "wordlist";
inline constexpr char exitItem[] = "menuexit";
inline constexpr char wordList[] = "List1";
inline constexpr char findButton[] = "Command2";
inline constexpr char scanButton[] = "Command1";
inline constexpr char countLabel[] = "Label3";
inline constexpr char countCaption[] = "Label2";
inline constexpr char waitLabel[] = "Label4";

} // namespace WordListDialogNames
