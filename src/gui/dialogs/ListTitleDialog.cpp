/*
 * Asks for a new name for section 7 or 8 and writes it to the document and to the item-list
 * editor's caption. The constructor builds and scales the window, borrows the editor's background
 * colour and fills the box with the shown name. Ok then runs renameSection, which stores the text
 * and closes; Cancel closes without touching the document.
 */
#include "gui/dialogs/ListTitleDialog.h"

#include "gui/dialogs/ListTitleDialogNames.h"
#include "gui/platform/AccessibleNames.h"

#include "core/document/FieldText.h"
#include "core/document/ShownDocument.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace DesignedControls;
namespace Names = ListTitleDialogNames;

namespace {

constexpr int nameLimit = 11;

} // namespace

ListTitleDialog::ListTitleDialog(ItemListEditor &editor, MainWindowInterface &main, Platform &platform,
                                 QWidget *parent)
    : TextEntryWindow(Names::window, QStringLiteral("Replace Title"), QSize(3525, 2565), parent),
      m_editor(editor), m_main(main)
{
    QLabel *prompt = addWrappedLabel(client(), Names::promptLabel, {240, 360, 1815, 975},
                                     QStringLiteral("Enter Replacement Title for Section                  "
                                                    "(precede letter with  &&  to make it the hot key)"));
    m_titleBox = add<EightBitLineEdit>(client(), Names::titleBox, {240, 1680, 2535, 375});
    setTextBox(m_titleBox, nameLimit);
    // As the prompt's buddy, the box takes the focus when the prompt's hot key is pressed.
    prompt->setBuddy(m_titleBox);
    AccessibleNames::nameAfterLabel(m_titleBox, prompt);
    auto *okButton = addButton(client(), Names::okButton, {2280, 360, 975, 375}, QStringLiteral("O&k"));
    okButton->setDefault(true);
    auto *cancelButton =
        addButton(client(), Names::cancelButton, {2280, 840, 975, 375}, QStringLiteral("&Cancel"));

    connect(okButton, &QPushButton::clicked, this, &ListTitleDialog::renameSection);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Scaling comes after the last control is added, because it also settles the reading order and
    // the focus ring.
    scaleToScreen(main.state(), platform);
    QPalette colours = palette();
    colours.setColor(backgroundRole(), editor.palette().color(editor.backgroundRole()));
    setPalette(colours);
    setAutoFillBackground(true);
    // Sections count from 1 and the array from 0, so section 7 reads entry 6.
    m_titleBox->setFileText(
        FieldText::trimTrailingBlanks(main.shownDocument().sectionNames[editor.section() - 1]));
    m_titleBox->selectAll();
}

void ListTitleDialog::renameSection()
{
    const std::string typed = m_titleBox->fileText();
    // A blank entry changes neither the document nor the caption, yet the window still closes as
    // accepted.
    if (!FieldText::isBlank(typed)) {
        const std::string trimmed = FieldText::trimTrailingBlanks(typed);
        // The People list keeps the name as typed; the To Do list's menu item has no room for
        // trailing blanks.
        m_main.state().document.setSectionName(m_editor.section(), m_editor.section() == 7 ? typed : trimmed);
        m_editor.setWindowTitle(ControlText::toControlText(FieldText::removeAmpersands(trimmed)));
    }
    accept();
}
