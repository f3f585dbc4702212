#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ProjectRecord;
struct ShownDocument;

// What the news story is written from, as the main window and the record hold it at the moment
// the story window loads. Texts are the file's 8-bit characters with CR LF line breaks.
struct StoryInputs
{
    static constexpr int listCount = 2;
    static constexpr int itemsPerList = 20;

    int rating = 100;        // the project rating slider
    std::string ratingText;  // its caption
    std::string overallText; // the overall confidence caption, read for its number too
    std::string company;
    std::string bylineCopy; // as it stands before the window loads: the headline's name
    std::string byline;     // "by " and the owner name
    std::string title;
    std::array<std::string, 6> texts;        // Idea, then sections 2 to 6
    std::array<std::string, 5> sectionNames; // button captions of sections 2 to 6
    std::string peopleListName;              // caption of the first item-list section
    std::string todoListName;                // caption of the second
    std::array<int, listCount> itemCounts{};
    std::array<std::array<std::string, itemsPerList>, listCount> itemNames;
    std::array<std::string, 3> legendNames;
    std::array<int, 9> barValues{}; // colour c's bars are c, c + 3 and c + 6
    std::string graphTitle;
    std::string messageText;
    // The previous opening and follow-up choices; 6 before the first story of a run.
    std::array<std::int16_t, 3> newsValues{6, 6, 6};

    // What the main window shows, and from the record the values it holds while the user edits:
    // the item lists and the graph. The byline copy, the message and the previous choices belong to
    // the run and are left as they start.
    static StoryInputs of(const ShownDocument &shown, const ProjectRecord &record);
};
