#pragma once

// The design names of the help window and its controls: their object names.
namespace HelpWindowNames {

inline constexpr char window[] = "helpform";
inline constexpr char exitItem[] = "menuexit";
inline constexpr char titleLabel[] = "Label2";
inline constexpr char moreButton[] = "Command1";
inline constexpr char whatsNewButton[] = "Command2";
inline constexpr char storyNote[] = "Label7";
inline constexpr char overviewText[] = "Label1";
inline constexpr char linksNote[] = "Label6";
inline constexpr char settingsText[] = "Label3";
inline constexpr char toolsText[] = "Label5";
inline constexpr char buildingPicture[] = "Picture2";
inline constexpr char whatsNewText[] = "Label8";
inline constexpr char newFeaturesPicture[] = "Picture1";
inline constexpr char graphText[] = "Label4";

} // namespace HelpWindowNames
