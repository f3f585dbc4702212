#pragma once

#include "printing/NotebookPrintout.h"
#include "views/StoryText.h"

#include <QString>

class LineSink;
class PrinterChoice;
class tallow;
struct Platform;

// File, Print: the whole notebook as lines of text on the default printer, or into a PDF file
// the user names when the system has no printer at all.
class PrintCommand
{
public:
    // With the system's own printers.
    static void run(tallow &main, Platform &platform);
    static void run(tallow &main, Platform &platform, PrinterChoice &printers);

    // The project title as the main window shows it, which also titles a PDF print-out.
    static QString documentTitle(tallow &main);

    // The print-out of what the main window holds, without questions or messages; the article's
    // random choices come from the draw given, or from the clock.
    static PrintFailure printNotebook(tallow &main, Platform &platform, bool withArticle, int pageLength,
                                      LineSink &sink, const StoryText::RandomDraw &draw = {});
};
