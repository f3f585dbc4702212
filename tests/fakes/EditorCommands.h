#pragma once

#include "gui/dialogs/ItemListEditor.h"
#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/texttools/ClipboardCommands.h"
#include "gui/texttools/SearchCommands.h"

// Find and the clipboard commands for an item-list editor that a test makes itself. They keep no
// state of their own, so they act exactly as the main window's own commands do.
struct EditorCommands
{
    EditorCommands(MainWindowInterface &main, Platform &platform)
        : search(main, platform), clipboard(main.state(), platform)
    {
    }

    ItemListEditor::TextCommands forEditor() { return {search, clipboard}; }

    SearchCommands search;
    ClipboardCommands clipboard;
};
