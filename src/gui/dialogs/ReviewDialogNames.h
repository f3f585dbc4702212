#pragma once

// The design names of the review window and its controls: their object names.
namespace ReviewDialogNames {

inline constexpr char window[] = "Form4";
inline constexpr char questionLabel[] = "Label1";
inline constexpr char reviewBox[] = "Text1";
inline constexpr char okButton[] = "Command1";
inline constexpr char exitItem[] = "menuexit";

} // namespace ReviewDialogNames
