/*
 * Works through the three small windows opened from the main window's menu and updates the model
 * by the rules of each. In every case whileOpen triggers the menu command and hands the opened
 * window to a lambda, which first checks that the box shows the model's text, then types into the
 * box and an EditedText copy together, and finally closes the window. What counts as acceptance
 * differs: a button name needs confirmation and some text, a review needs confirmation only, and
 * an owner's name needs only some text.
 */
#include "session/NameWindowActions.h"

#include "fakes/Controls.h"
#include "gui/dialogs/ButtonNamesDialog.h"
#include "gui/dialogs/OwnerNameDialog.h"
#include "gui/dialogs/ReviewDialog.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "session/ActionLog.h"
#include "session/DialogClosing.h"
#include "session/EditedText.h"
#include "session/ModalWindows.h"
#include "session/ModelCheck.h"
#include "session/RandomSource.h"
#include "session/SessionContext.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int buttonNameLimit = 11;
constexpr int reviewLimit = 80;
constexpr int ownerNameLimit = 18;

// True for an empty text as well as for one made of blanks.
bool isBlank(const std::string &text)
{
    return DocumentModel::withoutBlanksAtEnds(text).empty();
}

} // namespace

// Picks a row in the list by mouse or keyboard, checks that its name has arrived in the text box,
// and usually edits it. The model changes only if the window is confirmed.
void NameWindowActions::renameButton()
{
    m_context.log.add("Button Name");
    const auto inside = [&](ButtonNamesDialog &form) {
        RandomSource &random = m_context.random;
        const int row = random.below(control<QListWidget>(form, "List1")->count());
        if (random.chance(50)) {
            m_context.log.add("    click name " + std::to_string(row + 1));
            // A row outside the visible part has its rectangle outside the viewport, so the list
            // must scroll before the click position is worked out.
            control<QListWidget>(form, "List1")->scrollToItem(control<QListWidget>(form, "List1")->item(row));
            QTest::mouseClick(control<QListWidget>(form, "List1")->viewport(), Qt::LeftButton, {},
                              control<QListWidget>(form, "List1")
                                  ->visualItemRect(control<QListWidget>(form, "List1")->item(row))
                                  .center());
        } else {
            m_context.log.add("    arrow down to name " + std::to_string(row + 1));
            control<QListWidget>(form, "List1")->setFocus();
            // Home gives a known starting row, whichever was current before; row 3 is then reached
            // by exactly three presses of Down.
            QTest::keyClick(control<QListWidget>(form, "List1"), Qt::Key_Home);
            for (int step = 0; step < row; ++step)
                QTest::keyClick(control<QListWidget>(form, "List1"), Qt::Key_Down);
        }
        // The list starts with section 2, so row 0 renames section 2 and row 4 section 6.
        const int section = row + 2;
        EditedText name(m_context.model.sectionName(section), buttonNameLimit);
        ModelCheck::expectShown("the button name window",
                                control<EightBitLineEdit>(form, "Text1")->fileText(), name.text());
        // One time in five the name is left untouched, so closing the window with an unedited name
        // is tried as well.
        if (random.chance(80))
            m_context.typist.edit(*control<EightBitLineEdit>(form, "Text1"), name);
        const bool confirmed = DialogClosing::close(m_context, form,
                                                    {control<QPushButton>(form, "Command1"), nullptr,
                                                     control<QPushButton>(form, "Command2"), nullptr});
        // A confirmed blank name leaves the old one in place; other names lose the blanks at both
        // ends before they are stored.
        if (confirmed && !isBlank(name.text()))
            m_context.model.sectionName(section) = DocumentModel::withoutBlanksAtEnds(name.text());
    };
    ModalWindows::whileOpen<ButtonNamesDialog>(
        [&] { control<QAction>(m_context.main(), "menubutton")->trigger(); }, inside);
}

// Unlike a button name, a confirmed review is stored just as typed, so the user can empty it.
void NameWindowActions::editReview()
{
    m_context.log.add("Review");
    const auto inside = [&](ReviewDialog &form) {
        EditedText review(m_context.model.review, reviewLimit);
        // It opens with the whole review selected.
        review.select(0, review.characterCount());
        ModelCheck::expectShown("the review window", control<EightBitLineEdit>(form, "Text1")->fileText(),
                                review.text());
        m_context.typist.editAsOpened(*control<EightBitLineEdit>(form, "Text1"), review);
        if (DialogClosing::close(m_context, form,
                                 {control<QPushButton>(form, "Command1"),
                                  control<EightBitLineEdit>(form, "Text1"), nullptr,
                                  control<QAction>(form, "menuexit")}))
            m_context.model.review = review.text();
    };
    ModalWindows::whileOpen<ReviewDialog>(
        [&] { control<QAction>(m_context.main(), "menureview")->trigger(); }, inside);
}

// The result of closing is deliberately not looked at, since leaving this window by any route
// takes the name.
void NameWindowActions::editOwnerName()
{
    m_context.log.add("Your Name");
    const auto inside = [&](OwnerNameDialog &form) {
        // The copy starts without the trailing blanks the model's name may carry, and the
        // comparison with the box below is exact.
        EditedText name(DocumentModel::withoutTrailingBlanks(m_context.model.yourname), ownerNameLimit);
        // It opens with the name selected, unless there is none.
        if (!isBlank(name.text()))
            name.select(0, name.characterCount());
        ModelCheck::expectShown("the owner name window", control<EightBitLineEdit>(form, "Text1")->fileText(),
                                name.text());
        m_context.typist.editAsOpened(*control<EightBitLineEdit>(form, "Text1"), name);
        DialogClosing::close(m_context, form,
                             {control<QPushButton>(form, "Command1"),
                              control<EightBitLineEdit>(form, "Text1"), nullptr,
                              control<QAction>(form, "menuexit")});
        // However it closes, a name that is not blank is taken, and a new one marks the change.
        if (isBlank(name.text()))
            return;
        // Stored as typed, without trimming; blanks at the end are removed when the window is next
        // opened.
        m_context.model.yourname = name.text();
    };
    ModalWindows::whileOpen<OwnerNameDialog>(
        [&] { control<QAction>(m_context.main(), "menuyourname")->trigger(); }, inside);
}
