/*
 * Ties the role each control plays in NewsStoryWindow.cpp to the fixed string it is created with.
 * The numbers follow neither role nor position, so a name has to be looked up here and cannot be
 * derived: columnRule is Label6, while captionText is Label5. No value occurs twice, which lets a
 * search by object name tell the controls apart.
 */
#pragma once

// The design names of the news story and its controls: their object names.
namespace NewsStoryWindowNames {

inline constexpr char window[] = "Form6";
inline constexpr char exitItem[] = "menuexit";
inline constexpr char copyItem[] = "menucopy";
inline constexpr char datelineRule[] = "Label2";
inline constexpr char columnRule[] = "Label6";
inline constexpr char pictureRule[] = "Label7";
inline constexpr char sidebarRule[] = "Label9";
inline constexpr char mastheadLabel[] = "Label3";
inline constexpr char mastheadLine[] = "Line1";
inline constexpr char headlineLabel[] = "Label8";
inline constexpr char articleLabel[] = "Label1";
inline constexpr char secondColumnLabel[] = "Label11";
inline constexpr char frameTop[] = "Line2";
inline constexpr char frameSide[] = "Line3";
inline constexpr char captionTitle[] = "Label4";
inline constexpr char captionText[] = "Label5";
inline constexpr char picture[] = "Picture1";
inline constexpr char chartPicture[] = "Picture2";
inline constexpr char greyBuildingPicture[] = "Picture3";
inline constexpr char sidebarShadow[] = "Label12";
inline constexpr char sidebarLabel[] = "Label10";
inline constexpr char sidebarTop[] = "Line4";
inline constexpr char sidebarSide[] = "Line5";

} // namespace NewsStoryWindowNames
