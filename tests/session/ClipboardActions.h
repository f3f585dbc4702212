#pragma once

class EditedText;
class LimitedTextBox;
class QAction;
struct SessionContext;

// Select All, Copy, Cut and Paste from a window's Edit menu on its large text box, and the box's
// own cut and paste keys, which know nothing of the menu's line wrapping and use the system's
// clipboard. What a paste inserts is whatever the clipboard holds: a piece cut or copied before,
// or a text from another program.
namespace ClipboardActions {

struct EditMenu
{
    QAction *selectAll;
    QAction *copy;
    QAction *cut;
    QAction *paste;
};

void use(SessionContext &context, LimitedTextBox &box, EditedText &model, const EditMenu &menu);

} // namespace ClipboardActions
