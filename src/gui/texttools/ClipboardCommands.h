#pragma once

#include <functional>
#include <string>

class Clipboard;
class QAction;
class QObject;
class LimitedTextBox;
struct Platform;
struct ProgramState;

// Select All, Copy, Cut and Paste on the shown text box, with the clipboard's line wrapping.
class ClipboardCommands
{
public:
    ClipboardCommands(ProgramState &state, Platform &platform);

    void selectAll(LimitedTextBox &box);
    void copy(LimitedTextBox &box);
    void cut(LimitedTextBox &box);
    void paste(LimitedTextBox &box);

    // A window's Select All, Copy, Cut and Paste items.
    struct EditItems
    {
        QAction *selectAll;
        QAction *copy;
        QAction *cut;
        QAction *paste;
    };
    // Carries each item out on the box that `box` gives when the item is chosen, for as long as
    // `window` lives.
    void connectEditItems(QObject *window, const EditItems &items,
                          const std::function<LimitedTextBox &()> &box);

    // Wraps the text into short lines and puts it on the clipboard; an empty text changes nothing.
    static void copyWrapped(Clipboard &clipboard, const std::string &text);

private:
    ProgramState &m_state;
    Platform &m_platform;
};
