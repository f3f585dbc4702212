#pragma once

class MainWindowInterface;
struct Platform;

// Find first and Find next over the whole document, for the main window and the item-list editor.
class SearchCommands
{
public:
    enum class Step { NoSearch, NotFound, Found };

    SearchCommands(MainWindowInterface &main, Platform &platform);

    // Takes the hand-over or asks "Find"; false when nothing is to be searched for.
    bool startSearch();
    // One step from where the search stands, with its messages.
    Step nextMatch();
    // Opens the match's section and selects it, or the item-list editor that shows it.
    void showMatch();

    // The main window's commands.
    void findFirst();
    void findNext();

private:
    MainWindowInterface &m_main;
    Platform &m_platform;
};
