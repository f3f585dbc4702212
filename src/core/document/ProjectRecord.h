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
    std::string ideatext;
    std::string projecttitle;
    std::string sectiontext2, sectiontext3, sectiontext4, sectiontext5, sectiontext6;
    std::int16_t rating = 100;
    std::string sectionname2, sectionname3, sectionname4, sectionname5, sectionname6, sectionname7,
        sectionname8;
    std::string review;
    std::int16_t confidence1 = 100, confidence2 = 100, confidence3 = 100, confidence4 = 100,
                 confidence5 = 100, confidence6 = 100, confidence7 = 100, confidence8 = 100;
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

    // Section numbers 1..8 as the main window counts them.
    std::int16_t &confidence(int section);
    std::int16_t confidence(int section) const;
    int confidenceSum() const;
    std::string &sectionText(int section); // 1..6
    std::string &sectionName(int section); // 2..8
    const std::string &sectionName(int section) const;

    void resetGraphFields();
    void resetItemLists();

    std::vector<unsigned char> toBytes() const;
    // Replaces every field from the first fileSize bytes; the caller guarantees the length.
    void fromBytes(const unsigned char *bytes);
};
