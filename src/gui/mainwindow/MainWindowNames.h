#pragma once

#include <array>

// The main window's controls by role, each with its design name: the object name a test or a
// user's tool finds it by. Control arrays are named "Label14(0)" ... "Label14(8)".
namespace MainWindowNames {

inline constexpr char window[] = "tallow";
inline constexpr char client[] = "client";

// The header: rating, overall confidence, company, title, byline, review.
inline constexpr char overallCaption[] = "Label4";
inline constexpr char overallValue[] = "Label5";
inline constexpr char ratingCaption[] = "Label2";
inline constexpr char ratingValue[] = "Label1";
inline constexpr char ratingSlider[] = "HScroll1";
inline constexpr char fromCaption[] = "Label11";
inline constexpr char company[] = "Label8";
inline constexpr char companyBar[] = "Label9";
inline constexpr char title[] = "ideatitle";
inline constexpr char byline[] = "Label17";
inline constexpr char review[] = "Label10";
inline constexpr char toneWord[] = "hitword";

// The section buttons: Command1 opens the Idea view and returns from every view.
inline constexpr char ideaButton[] = "Command1";
inline constexpr char firstSectionsFrame[] = "Frame1";
inline constexpr char laterSectionsFrame[] = "Frame2";
// Sections 2 to 6, and 7 (the people list, an item list of its own).
inline constexpr std::array<const char *, 6> sectionButtons = {"Command2", "Command3", "Command4",
                                                               "Command5", "Command6", "Command8"};
inline constexpr char chartButton[] = "Command7";
inline constexpr char storyButton[] = "Command9";
inline constexpr char graphButton[] = "Command10";

// The text views.
inline constexpr std::array<const char *, 6> sectionTextBoxes = {"Text1", "Text2", "Text3",
                                                                 "Text4", "Text5", "Text6"};
inline constexpr char titleBox[] = "Text7";
inline constexpr char sectionName[] = "Label3";
inline constexpr char sectionTitle[] = "sectiontitle";
inline constexpr char textLimitNote[] = "Label12";
inline constexpr char confidenceCaption[] = "Label6";
inline constexpr char confidenceValue[] = "Label7";
inline constexpr char confidenceSlider[] = "HScroll2";

// The chart of confidences ("Picture1") names its own labels: ConfidenceChartNames.

// The menus.
inline constexpr char fileMenu[] = "menufile";
inline constexpr char newItem[] = "menunew";
inline constexpr char openItem[] = "MENUOPEN";
inline constexpr char saveItem[] = "menusave";
inline constexpr char saveAsItem[] = "menusaveas";
inline constexpr char historyItem[] = "menuhistory";
inline constexpr char companyItem[] = "menucompany";
inline constexpr char ownerNameItem[] = "menuyourname";
inline constexpr char reviewItem[] = "menureview";
inline constexpr char messageItem[] = "menumessage";
inline constexpr char backgroundMenu[] = "menucolor";
inline constexpr char backgroundItems[] = "menucolor2";
inline constexpr char textBoxColourItem[] = "menutextbox";
inline constexpr char printItem[] = "menuprintit";
inline constexpr char exitItem[] = "menuexit";
inline constexpr char editMenu[] = "menuedit";
inline constexpr char undoItem[] = "menuundo";
inline constexpr char redoItem[] = "menuredo";
inline constexpr char findItem[] = "menufind";
inline constexpr char findNextItem[] = "menufindnext";
inline constexpr char wordListItem[] = "menuwordlist";
inline constexpr char selectAllItem[] = "menuselectall";
inline constexpr char copyItem[] = "menucopy";
inline constexpr char pasteItem[] = "menupaste";
inline constexpr char cutItem[] = "menucut";
inline constexpr char buttonNamesItem[] = "menubutton";
inline constexpr char windowMenu[] = "menuwindow";
inline constexpr char storyItem[] = "menunews";
inline constexpr char graphItem[] = "menuprojs";
inline constexpr char blackboardItem[] = "menublackboard";
inline constexpr char chartItem[] = "menuconfidence";
// Section 8's item list, straight on the menu bar.
inline constexpr char todoItem[] = "menutodo";
inline constexpr char helpItem[] = "menuhelp";

} // namespace MainWindowNames
