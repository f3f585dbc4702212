/*
 * Constant strings that give the item-list editor's window, controls and menu entries their object
 * names; there is no behaviour here. Being inline constexpr, one definition serves all the sources
 * that include the header.
 */
#pragma once

// The design names of the item-list editor and its controls: their object names.
namespace ItemListEditorNames {

// The names are unique just within this window: Label1, Text1, Command1 and menuexit recur in the
// name headers of other dialogs, so a search by object name has to start from the right window.
inline constexpr char window[] = "Form2";
inline constexpr char itemNameLabel[] = "Label1";
inline constexpr char titleLabel[] = "Label2";
inline constexpr char limitsLabel[] = "Label3";
inline constexpr char chooseLabel[] = "Label4";
inline constexpr char confidenceCaption[] = "Label5";
inline constexpr char confidenceValue[] = "Label6";
inline constexpr char itemList[] = "unsortedlist";
inline constexpr char newButton[] = "Command1";
inline constexpr char deleteButton[] = "Command2";
inline constexpr char exitButton[] = "Command3";
inline constexpr char renameButton[] = "Command4";
inline constexpr char noteBox[] = "Text1";
inline constexpr char confidenceSlider[] = "HScroll1";
inline constexpr char exitItem[] = "menuexit";
inline constexpr char editMenu[] = "menuedit";
inline constexpr char undoItem[] = "menuundo";
inline constexpr char redoItem[] = "menuredo";
inline constexpr char findItem[] = "menufind";
inline constexpr char findNextItem[] = "menufindnext";
inline constexpr char selectAllItem[] = "menuall";
inline constexpr char copyItem[] = "menucopy";
inline constexpr char pasteItem[] = "menupaste";
inline constexpr char cutItem[] = "menucut";
inline constexpr char titleItem[] = "menureplace";

} // namespace ItemListEditorNames
