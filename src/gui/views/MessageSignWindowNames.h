#pragma once

// The design names of the message sign and its controls: their object names.
namespace MessageSignWindowNames {

inline constexpr char window[] = "welcome";
inline constexpr char exitItem[] = "menuexit";
inline constexpr char promptLabel[] = "Label3";
inline constexpr char phraseBox[] = "Text1";
inline constexpr char okButton[] = "Command1";
inline constexpr char firstLine[] = "Label1";
inline constexpr char secondLine[] = "Label2";
inline constexpr char colourBar[] = "Label4";
inline constexpr char signTimer[] = "Timer1";

} // namespace MessageSignWindowNames
