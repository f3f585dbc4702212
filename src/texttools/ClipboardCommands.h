#pragma once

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

private:
    ProgramState &m_state;
    Platform &m_platform;
};
