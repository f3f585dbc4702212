#pragma once

#include <array>
#include <string>

struct ProjectRecord;

// What the main window shows of the document, worked out from the record alone: the story, the
// print-out, the search and the word list are all built from it, and read no control. Texts are
// the file's 8-bit characters with CR LF line breaks.
struct ShownDocument
{
    std::string title;   // the project title
    std::string company; // the company name display
    std::string byline;  // "by " and the owner name
    std::string review;  // the review line
    // Captions of the section buttons 1 to 7 and of the To Do list's menu item, "&" included.
    std::array<std::string, 8> sectionNames;
    std::array<std::string, 6> texts; // sections 1 (the Idea) to 6
    int rating = 100;                 // the project rating slider
    std::string ratingText;           // its caption
    std::string overallText;          // the overall confidence caption

    // What the main window shows of the record: its fields as they are, the rating as far as the
    // slider goes.
    static ShownDocument of(const ProjectRecord &record);
    // What it shows of a record just read, whose fields still carry the padding of their width.
    static ShownDocument opened(const ProjectRecord &record);
};
