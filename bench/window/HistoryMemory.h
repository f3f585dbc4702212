#pragma once

#include "support/ResultRow.h"

class Document;

// What the undo history holds for a thousand steps of typing in the full document: the heap the
// program has in use (mallinfo2) after the steps, less what it had before them. Each step is one
// key in the full Plus text, a second after the one before, so no two join.
namespace HistoryMemory {

ResultRow measure(Document &document);

} // namespace HistoryMemory
