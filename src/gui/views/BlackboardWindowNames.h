#pragma once

// The design names of the blackboard window and its controls: their object names.
namespace BlackboardWindowNames {

inline constexpr char window[] = "Form3";
inline constexpr char exitItem[] = "menuexit";
inline constexpr char eraseItem[] = "menuerase";
inline constexpr char hintLabel[] = "Label1";
inline constexpr char board[] = "Picture1";
inline constexpr char currentLabel[] = "Label2";
inline constexpr char currentChalk[] = "Picture2";
inline constexpr char eraserButton[] = "Command1";
inline constexpr char colourLabel[] = "Label3";
inline constexpr char chalk[] = "Picture3"; // an array: "Picture3(0)" ... "Picture3(7)"

} // namespace BlackboardWindowNames
