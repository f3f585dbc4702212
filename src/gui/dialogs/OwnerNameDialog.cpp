/*
 * Lets the user type the owner's name while the main window previews it in the byline. Each text
 * change goes through showByline to the main window, and nothing reaches the document until done,
 * which stores a name that is not blank and ends the preview.
 */
#include "gui/dialogs/OwnerNameDialog.h"

#include "gui/dialogs/OwnerNameDialogNames.h"

#include "core/document/FieldText.h"
#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace DesignedControls;
namespace Names = OwnerNameDialogNames;

namespace {

constexpr int nameLimit = 18;

} // namespace

OwnerNameDialog::OwnerNameDialog(MainWindowInterface &main, Platform &platform, QWidget *parent)
    : TextEntryWindow(Names::window, QStringLiteral("Your Name"), QSize(3210, 1500), parent), m_main(main),
      m_previousName(FieldText::trimTrailingBlanks(main.state().document.record().yourname))
{
    QAction *exitItem = addExitMenu(Names::exitItem);
    addWrappedLabel(client(), Names::captionLabel, {120, 240, 1215, 495}, QStringLiteral(" Your Name"));
    m_nameBox = add<EightBitLineEdit>(client(), Names::nameBox, {120, 960, 2775, 285});
    setTextBox(m_nameBox, nameLimit);
    m_nameBox->setAccessibleName(QStringLiteral("Your name"));
    auto *okButton = addButton(client(), Names::okButton, {2280, 0, 735, 495}, QStringLiteral("O&k"));
    okButton->setDefault(true);

    // Connected before the box is filled below, so a change signalled by the filling reaches the
    // preview too.
    connect(m_nameBox, &QLineEdit::textChanged, this, &OwnerNameDialog::showByline);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(exitItem, &QAction::triggered, this, &QDialog::accept);

    scaleToScreen(main.state(), platform);
    m_nameBox->setFileText(m_previousName);
    // There is nothing to select when no name has been stored yet.
    if (!FieldText::isBlank(m_previousName))
        m_nameBox->selectAll();
}

void OwnerNameDialog::showByline(const QString &name)
{
    m_main.previewByline(name);
}

void OwnerNameDialog::done(int result)
{
    // A new name kept by the close box or Esc is a change too, or Exit would drop it unasked.
    const std::string name = m_nameBox->fileText();
    if (!FieldText::isBlank(name))
        m_main.state().document.setOwnerName(name);
    // The name is stored first, so that the document already holds it when the preview ends. The
    // preview ends for a blank name too, which leaves the old name in the document.
    m_main.endBylinePreview();
    TextEntryWindow::done(result);
}
