#pragma once

// The design names of the history window and its controls: their object names.
namespace HistoryDialogNames {

inline constexpr char window[] = "history";
inline constexpr char chooseLabel[] = "Label1";
inline constexpr char cancelButton[] = "Command1";
inline constexpr char okButton[] = "Command2";
inline constexpr char fileList[] = "List1";

} // namespace HistoryDialogNames
