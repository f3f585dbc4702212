#pragma once

#include "fakes/FakePlatform.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "support/Samples.h"
#include "window/ActionClock.h"

#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Drives the real main window through every user action on the full document, as a user would
// with menus, buttons, keys and sliders, the dialogs answered by the scripted platform, and keeps
// the time of each.
class WindowActions
{
public:
    // Shows the main window maximised, as start-up does, and writes the full document as a file
    // into the directory for Open.
    explicit WindowActions(const QString &directory);

    // Every action once.
    void runAll();
    // A row per action: median and worst against the frame budget.
    // And the memory of a 1000-step history, measured last.
    void printRows();

private:
    void time(const std::string &figure, const std::function<void()> &action,
              const std::string &closingFigure = std::string());
    void untimed(const std::function<void()> &action);
    void returnToMainView();

    void open();
    void save();
    void sectionViews();
    void keyPresses();
    void undoRedo();
    void sliders();
    void findNext();
    void itemListEditor();
    void wordList();
    void newsStory();
    void graphWindow();
    void printToPdf();

    FakePlatform m_fake;
    ProgramState m_state;
    MainWindow m_window;
    ActionClock m_clock;
    QString m_projectFile;
    QString m_pdfFile;
    int m_matches = 0;
    std::vector<std::pair<std::string, Samples>> m_figures; // in the order first timed
};
