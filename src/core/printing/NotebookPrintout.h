#pragma once

#include "core/printing/PrintedArticle.h"

#include <functional>
#include <string>

class LineSink;
struct ShownDocument;
struct ProjectRecord;

// How a print-out ended; the first printer failure ends it.
enum class PrintFailure { None, PrinterError, BlockEndError };

// The whole notebook as lines of text: on every page a header, then on the first the ratings,
// the news article if wanted, and every section text and item note that is not blank.
namespace NotebookPrintout {

// Composes the article when the print-out reaches it, so a print-out that fails earlier never
// writes a story. An empty function prints no article.
using ArticleSource = std::function<PrintedArticle()>;

// Prints to the sink and ends its document, also after a failure: what was printed by then is
// sent. pageLength is in lines, as pageLengthFor gives it for a printer.
PrintFailure print(const ShownDocument &shown, const ProjectRecord &record, const ArticleSource &article,
                   int pageLength, LineSink &sink);

// The page length to count with on a page that holds linesPerPage lines. The count leaves out five
// of the header's eight lines and reaches the page length less four before a page is full, so a
// page prints one line more than its page length.
int pageLengthFor(int linesPerPage);

// "Printer Error", or "printer error" when the empty line closing a text block failed; empty for
// a print-out that went through.
std::string failureMessage(PrintFailure failure);

} // namespace NotebookPrintout
