#pragma once

// The design names of the owner-name window and its controls: their object names.
namespace OwnerNameDialogNames {

inline constexpr char window[] = "Form7";
inline constexpr char captionLabel[] = "Label1";
inline constexpr char nameBox[] = "Text1";
inline constexpr char okButton[] = "Command1";
inline constexpr char exitItem[] = "menuexit";

} // namespace OwnerNameDialogNames
