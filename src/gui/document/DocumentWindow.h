#pragma once

struct ProjectRecord;

// What the document needs of the window that shows it: the fields its controls hold, and
// showing a record that replaced the last one.
class DocumentWindow
{
public:
    virtual ~DocumentWindow() = default;

    // The record is replaced or saved from the main view, with the chart off.
    virtual void leaveTextView() = 0;
    virtual void turnChartOff() = 0;
    // The fields the controls hold, as the user left them, go into the record.
    virtual void collectControlFields(ProjectRecord &record) = 0;
    // The document's record has just been read or restored.
    virtual void showRecord() = 0;
    // The document's record has just been reset for a new document.
    virtual void showNewDocument() = 0;
};
