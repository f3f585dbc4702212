#pragma once

#include <array>
#include <string>

// What the print-out takes from the main window's controls, as their 8-bit captions and texts.
// The confidences and the item lists come from the record instead.
struct PrintSource
{
    std::string title;       // the project title box
    std::string companyLine; // the company name display
    std::string ownerLine;   // "by " and the owner name
    std::string ratingText;  // the project rating caption
    std::string overallText; // the overall confidence caption
    // Button captions of sections 1 to 8, access-key "&" included.
    std::array<std::string, 8> sectionNames;
    std::array<std::string, 6> texts; // sections 1 to 6
};
