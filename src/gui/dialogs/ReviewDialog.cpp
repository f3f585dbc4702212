/*
 * Edits the one-line review. The constructor keeps the text as it was shown at opening, and
 * confirm, reached from both Ok and the Exit menu item, compares against it before writing to the
 * document. Closing by Esc goes past confirm, so the typed text is dropped.
 */
#include "gui/dialogs/ReviewDialog.h"

#include "gui/dialogs/ReviewDialogNames.h"

#include "core/document/ShownDocument.h"
#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace DesignedControls;
namespace Names = ReviewDialogNames;

namespace {

constexpr int reviewLimit = 80;

} // namespace

ReviewDialog::ReviewDialog(MainWindowInterface &main, Platform &platform, QWidget *parent)
    : TextEntryWindow(Names::window, QStringLiteral("The Review"), QSize(7365, 1425), parent), m_main(main),
      m_previousReview(ControlText::toControlText(main.shownDocument().review))
{
    QAction *exitItem = addExitMenu(Names::exitItem);
    addWrappedLabel(client(), Names::questionLabel, {240, 120, 4215, 375},
                    QStringLiteral("What will the reviewer say about your finished project?"));
    m_reviewBox = add<EightBitLineEdit>(client(), Names::reviewBox, {240, 720, 6975, 285});
    setTextBox(m_reviewBox, reviewLimit);
    m_reviewBox->setAccessibleName(QStringLiteral("Review"));
    auto *okButton = addButton(client(), Names::okButton, {5880, 0, 855, 495}, QStringLiteral("O&k"));
    okButton->setDefault(true);

    connect(okButton, &QPushButton::clicked, this, &ReviewDialog::confirm);
    connect(exitItem, &QAction::triggered, this, &ReviewDialog::confirm);

    scaleToScreen(main.state(), platform);
    m_reviewBox->setText(m_previousReview);
    m_reviewBox->selectAll();
}

void ReviewDialog::confirm()
{
    // The comparison is with the text first shown, not with the document's stored field, so
    // confirming without an edit writes nothing and makes no undo step. A review the user has
    // emptied differs from a non-empty one and is stored.
    if (m_reviewBox->text() != m_previousReview)
        m_main.state().document.setReview(m_reviewBox->fileText());
    accept();
}
