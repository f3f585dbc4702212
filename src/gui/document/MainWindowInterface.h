#pragma once

#include "gui/document/Request.h"

class QString;
class QWidget;
struct ProgramState;
struct ShownDocument;

// What the program's other windows and commands ask of the main window: the run's state, what it
// shows, its text views and captions, and taking control back when they close. They reach the
// main window only through this, so they need none of its headers.
class MainWindowInterface
{
public:
    virtual ~MainWindowInterface() = default;

    // The main window itself, as the parent of the windows it opens.
    virtual QWidget &widget() = 0;
    virtual ProgramState &state() = 0;

    // The document as the window shows it: a view of the record, read from no control.
    virtual ShownDocument shownDocument() const = 0;

    // The text views.
    virtual bool isTextViewOpen() const = 0;
    // Opens the view of a section (1 for the Idea view) from the main view, with the given range
    // of its text selected.
    virtual void showSectionText(int section, int selectionStart, int selectionLength) = 0;
    virtual void returnToMainView() = 0;
    // Opens the view of a section as its button opens it from the main view, after returning
    // there from any text view open, with the given range of its text selected. The view that is
    // open already is opened again in place, which leaves it as that return and opening would.
    virtual void showSectionFromMainView(int section, int selectionStart, int selectionLength) = 0;
    // Sections 7 and 8 are edited in the item-list editor, shown modally.
    virtual void openItemList(int section) = 0;
    // The same, showing the item where the search stands, with the match selected.
    virtual void openItemListAtMatch(int section) = 0;

    // The byline shows an owner's name being typed, which is not the document's until its
    // window closes; the preview ends then, and the byline shows the document's name again.
    virtual void previewByline(const QString &ownerName) = 0;
    virtual void endBylinePreview() = 0;

    // Control has come back to the main window: one of the program's own windows has closed, or
    // start-up has shown it. It runs its activation handling, unless a modal window still holds
    // control or the program is ending. Message and input boxes, and switching in from another
    // program, are not such returns: the focus stays where the user works.
    virtual void controlReturned() = 0;
    // A modal window asks for something to be done once it has closed.
    virtual void postRequest(Request request) = 0;
};
