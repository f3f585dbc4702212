#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The whole document. Text fields hold the file's own 8-bit characters with CR LF line
// breaks; after a read they hold the full field width, blank padding included.
struct ProjectRecord
{
    static constexpr int fileSize = 29370;
    static constexpr std::int16_t identification = 4848;
    static constexpr int listCount = 2;
    static constexpr int itemsPerList = 20;
    static constexpr int itemTextWidth = 400;
    static constexpr int itemNameWidth = 20;

    template <typename T> using ItemTable = std::array<std::array<T, itemsPerList>, listCount>;

    ProjectRecord();

    std::int16_t filemark = identification;
    std::string yourname;
    std::int16_t backcolor = 15;
    std::string projecttitle;
    std::int16_t rating = 100;
    std::string review;
    std::string company;
    ItemTable<std::string> itemtext; // [list - 1][item - 1]
    ItemTable<std::string> itemname;
    std::array<std::int16_t, listCount> listflag{};
    std::array<std::int16_t, listCount> itemcount{};
    std::array<std::string, 2> vertlabel;
    std::array<std::string, 3> horizlabel;
    std::array<std::string, 3> legendlabel;
    std::string graphtitle;
    std::array<std::int16_t, 9> barheight{};

    // The numbered fields, reached by section number as the main window counts them (1..8):
    // sectiontext(1) is the Idea's text, and section 1 has no name of its own.
    std::string &sectiontext(int section) { return sectiontexts[std::size_t(section - 1)]; } // 1..6
    const std::string &sectiontext(int section) const { return sectiontexts[std::size_t(section - 1)]; }
    std::string &sectionname(int section) { return sectionnames[std::size_t(section - 2)]; } // 2..8
    const std::string &sectionname(int section) const { return sectionnames[std::size_t(section - 2)]; }
    std::int16_t &confidence(int section) { return confidences[std::size_t(section - 1)]; } // 1..8
    std::int16_t confidence(int section) const { return confidences[std::size_t(section - 1)]; }
    int confidenceSum() const;

    std::array<std::string, 6> sectiontexts;
    std::array<std::string, 7> sectionnames;
    std::array<std::int16_t, 8> confidences{100, 100, 100, 100, 100, 100, 100, 100};

    // What a read leaves on the fields the main window shows: the blank padding of their width,
    // which the window never shows and a save writes back the same.
    void dropShownPadding();
    void resetGraphFields();
    void resetItemLists();

    std::vector<unsigned char> toBytes() const;
    // Replaces every field from the first fileSize bytes; the caller guarantees the length.
    void fromBytes(const unsigned char *bytes);
};
