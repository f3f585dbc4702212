#pragma once

// What the document needs of the window that shows it before it replaces or saves the record.
// The window shows the record itself, from the document's signals.
class DocumentWindow
{
public:
    virtual ~DocumentWindow() = default;

    // The record is replaced or saved from the main view, with the chart off.
    virtual void leaveTextView() = 0;
    virtual void turnChartOff() = 0;
    // An undo or redo changed the text of a section (1..6): its view opens with that part selected.
    virtual void showSectionText(int section, int selectionStart, int selectionLength) = 0;
};
