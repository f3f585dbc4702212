#pragma once

// The design names of the splash window and its parts: their object names.
namespace SplashWindowNames {

inline constexpr char window[] = "Form9";
inline constexpr char titleLabel[] = "Label1";
inline constexpr char closeTimer[] = "Timer1";

} // namespace SplashWindowNames
