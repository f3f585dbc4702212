#pragma once

// The design names of the button-names window and its controls: their object names.
namespace ButtonNamesDialogNames {

inline constexpr char window[] = "Form1";
inline constexpr char chooseLabel[] = "Label1";
inline constexpr char buttonList[] = "List1";
inline constexpr char newNameLabel[] = "Label2";
inline constexpr char nameBox[] = "Text1";
inline constexpr char okButton[] = "Command1";
inline constexpr char cancelButton[] = "Command2";

} // namespace ButtonNamesDialogNames
