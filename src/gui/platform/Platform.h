#pragma once

class Dialogs;
class Clipboard;
class LinePrinter;
class ProgramStarter;
class Screen;

// Everything the windows need from the desktop, handed to each window by reference.
struct Platform
{
    Dialogs &dialogs;
    Clipboard &clipboard;
    LinePrinter &printer;
    ProgramStarter &starter;
    Screen &screen;
};
