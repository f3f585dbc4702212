#pragma once

// The design names of the graph window and its controls: their object names. Control arrays
// are named by index: "Label1(0)" ... "Label1(8)".
namespace ProjectionGraphWindowNames {

inline constexpr char window[] = "proj";
inline constexpr char bar[] = "Label1";         // array of 9
inline constexpr char barArrows[] = "Spin1";    // array of 9
inline constexpr char colourKey[] = "colorlab"; // array of 3
inline constexpr char axis[] = "Line1";
inline constexpr char topMark[] = "Line2";
inline constexpr char secondMark[] = "Line5";
inline constexpr char thirdMark[] = "Line3";
inline constexpr char bottomMark[] = "Line4";
inline constexpr char titleBox[] = "Text2";
inline constexpr char titleLabel[] = "Label2";
inline constexpr char verticalBox[] = "Textvert";       // array of 2
inline constexpr char verticalLabel[] = "Labelvert";    // array of 2
inline constexpr char groupBox[] = "Text1";             // array of 3
inline constexpr char groupLabel[] = "labelhoriz";      // array of 3
inline constexpr char legendBox[] = "graphlabel";       // array of 3
inline constexpr char legendLabel[] = "graphlabelshow"; // array of 3
inline constexpr char exitItem[] = "menuexit";
inline constexpr char windowMenu[] = "menuwindow";
inline constexpr char designItem[] = "menudesign";
inline constexpr char showItem[] = "menushow";
inline constexpr char helpItem[] = "menuhelp";

} // namespace ProjectionGraphWindowNames
