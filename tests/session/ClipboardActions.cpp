/*
 * Carries out one random clipboard action on a text box and makes the same change in its
 * EditedText model, to keep the two in step. use() chooses between the menu's Paste, the box's own
 * keys, and a selection followed by Copy or Cut. Two clipboards are involved: the menu's Paste
 * reads the fake platform's, while Ctrl+X and Ctrl+V use the system's.
 */
#include "session/ClipboardActions.h"

#include "gui/widgets/LimitedTextBox.h"
#include "session/ActionLog.h"
#include "session/EditedText.h"
#include "session/Keyboard.h"
#include "session/RandomSource.h"
#include "session/SessionContext.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace ClipboardActions {

namespace {

// Another program's text: its line breaks may be LF or CR LF, and it may be long.
QString foreignText(RandomSource &random)
{
    QString text = Keyboard::randomText(random, Keyboard::Box::MultiLine,
                                        random.chance(15) ? random.between(200, 900) : random.between(1, 60));
    // Relies on breaks being a lone LF so far: an existing CR LF would turn into CR CR LF.
    if (random.chance(50))
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

// Ctrl+X and Ctrl+V, which the text box handles itself: Ctrl+V puts the text in place of the
// selection, within the box's limit.
void useOwnKeys(SessionContext &context, LimitedTextBox &box, EditedText &model)
{
    RandomSource &random = context.random;
    QClipboard &system = *QGuiApplication::clipboard();
    context.typist.select(box, model, true);
    if (random.chance(40)) {
        Keyboard::press(&box, Qt::Key_X, Qt::ControlModifier);
        // Not model.cut(), which leaves a selection of nothing but blanks alone: the box's own key
        // removes that too.
        model.removeSelection();
        context.log.add("  Ctrl+X");
    } else {
        if (random.chance(30))
            system.setText(foreignText(random));
        Keyboard::press(&box, Qt::Key_V, Qt::ControlModifier);
        model.replaceSelection(Keyboard::fileForm(system.text()));
        context.log.add("  Ctrl+V " + Keyboard::readable(system.text()));
    }
}

} // namespace

void use(SessionContext &context, LimitedTextBox &box, EditedText &model, const EditMenu &menu)
{
    RandomSource &random = context.random;
    // 0 to 34 pastes from the menu, 35 to 49 uses the box's own keys, 50 to 61 selects all and 62
    // to 99 selects a part. The last two go on to Copy or Cut.
    const int choice = random.below(100);
    if (choice < 35) {
        // A reference, so assigning to it below changes what the menu's Paste will find.
        QString &clipboard = context.window->fake.clipboard.contents;
        if (random.chance(35)) {
            clipboard = foreignText(random);
            context.log.add("  clipboard from another program: " + Keyboard::readable(clipboard));
        }
        context.typist.select(box, model, true);
        menu.paste->trigger();
        model.paste(Keyboard::fileForm(clipboard));
        context.log.add("  Paste " + Keyboard::readable(clipboard));
        return;
    }
    if (choice < 50) {
        useOwnKeys(context, box, model);
        return;
    }
    if (choice < 62) {
        menu.selectAll->trigger();
        // Select All leaves out blanks at the end: of "ab  " it takes two characters.
        model.select(0, model.characterCountUpToLastNonBlank());
        context.log.add("  Select All");
    } else {
        context.typist.select(box, model, true);
    }
    if (random.chance(25)) {
        // Copy changes no text, so the model has nothing to follow.
        menu.copy->trigger();
        context.log.add("  Copy");
    } else {
        menu.cut->trigger();
        model.cut();
        context.log.add("  Cut");
    }
}

} // namespace ClipboardActions
