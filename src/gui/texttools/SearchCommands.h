#pragma once

#include <string>

class MainWindowInterface;
struct Platform;

// Find first and Find next over the whole document, for the main window and the item-list editor.
class SearchCommands
{
public:
    enum class Step { NoSearch, NotFound, Found };

    SearchCommands(MainWindowInterface &main, Platform &platform);

    // Asks "Find", or takes the word a double click or the word list chose; false when nothing
    // is to be searched for.
    bool startSearch();
    bool startSearch(const std::string &word);
    // One step from where the search stands, with its messages.
    Step nextMatch();
    // Opens the match's section and selects it, or the item-list editor that shows it.
    void showMatch();

    // The main window's commands.
    void findFirst();
    void findFirst(const std::string &word);
    void findNext();

private:
    MainWindowInterface &m_main;
    Platform &m_platform;
};
