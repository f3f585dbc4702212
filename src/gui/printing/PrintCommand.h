#pragma once

#include "core/printing/NotebookPrintout.h"
#include "core/story/StoryText.h"

#include <QString>

class LineSink;
class PrinterChoice;
class MainWindowInterface;
struct Platform;
struct ProgramState;
struct ShownDocument;

// File, Print: the whole notebook as lines of text on the default printer, or into a PDF file
// the user names when the system has no printer at all.
class PrintCommand
{
public:
    // With the system's own printers.
    static void run(MainWindowInterface &main, Platform &platform);
    static void run(MainWindowInterface &main, Platform &platform, PrinterChoice &printers);

    // The project title as the main window shows it, which also titles a PDF print-out.
    static QString documentTitle(const ShownDocument &shown);

    // The print-out of what the main window shows, without questions or messages. The article is
    // written as the Story command writes it, into the run's state; its random choices come from
    // the draw given, or from the clock.
    static PrintFailure printNotebook(const ShownDocument &shown, ProgramState &state, bool withArticle,
                                      int pageLength, LineSink &sink, const StoryText::RandomDraw &draw = {});
};
