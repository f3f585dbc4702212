#pragma once

// The design names of the confidence chart and its labels: their object names. Control arrays
// are named by index: "Label13(0)" ... "Label13(8)".
namespace ConfidenceChartNames {

inline constexpr char chart[] = "Picture1";
inline constexpr char title[] = "Label18";
inline constexpr char zeroMark[] = "Label16";
inline constexpr char hundredMark[] = "Label15";
inline constexpr char bar[] = "Label13";     // array of 9, the total last
inline constexpr char rowName[] = "Label14"; // array of 9, the total last

} // namespace ConfidenceChartNames
