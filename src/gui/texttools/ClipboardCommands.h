#pragma once

#include <string>

class Clipboard;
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

    // Wraps the text into short lines and puts it on the clipboard; an empty text changes nothing.
    static void copyWrapped(Clipboard &clipboard, const std::string &text);

private:
    ProgramState &m_state;
    Platform &m_platform;
};
