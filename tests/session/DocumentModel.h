#pragma once

#include <array>
#include <string>

// What the document should hold, field by field, as the user made it: texts in the file's own
// bytes with CR LF line breaks, numbers as plain ints. It knows nothing of the program.
struct DocumentModel
{
    static constexpr int itemsPerList = 20;

    struct Item
    {
        std::string name;
        std::string text;

        bool operator==(const Item &other) const { return name == other.name && text == other.text; }
    };

    struct ItemList
    {
        // All twenty places: those above the count keep what was last moved or left there.
        std::array<Item, itemsPerList> items;
        int count = 0;
        int flag = -1;

        bool operator==(const ItemList &other) const
        {
            return items == other.items && count == other.count && flag == other.flag;
        }
    };

    // A new document, as start-up and New make it.
    DocumentModel();

    std::string yourname;
    int backcolor;
    std::array<std::string, 6> sectionTexts; // sections 1 (Idea) to 6
    std::string projecttitle;
    int rating;
    std::array<std::string, 7> sectionNames; // sections 2 to 8
    std::string review;
    std::array<int, 8> confidences;
    std::string company;
    std::array<ItemList, 2> lists; // sections 7 and 8
    std::array<std::string, 2> vertlabel;
    std::array<std::string, 3> horizlabel;
    std::array<std::string, 3> legendlabel;
    std::string graphtitle;
    std::array<int, 9> barheight;

    std::string &sectionText(int section) { return sectionTexts[std::size_t(section - 1)]; }
    std::string &sectionName(int section) { return sectionNames[std::size_t(section - 2)]; }
    int &confidence(int section) { return confidences[std::size_t(section - 1)]; }
    ItemList &list(int section) { return lists[std::size_t(section - 7)]; }

    // The file pads texts with blanks, so trailing ones never come back.
    static std::string withoutTrailingBlanks(const std::string &text);
    static std::string withoutBlanksAtEnds(const std::string &text);

    // The document as opening its file brings it back: no text keeps trailing blanks.
    DocumentModel asRead() const;
    // Whether the two would be written as the same file.
    bool sameFileAs(const DocumentModel &other) const;
};
