#pragma once

// The design names of the list-title window and its controls: their object names.
namespace ListTitleDialogNames {

inline constexpr char window[] = "Form5";
inline constexpr char promptLabel[] = "Label1";
inline constexpr char titleBox[] = "Text1";
inline constexpr char okButton[] = "Command1";
inline constexpr char cancelButton[] = "Command2";

} // namespace ListTitleDialogNames
