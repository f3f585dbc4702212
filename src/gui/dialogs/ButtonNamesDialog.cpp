/*
 * Renames one of the sections 2 to 6: the user picks it in the list and types over its name. A
 * chosen row is copied into the box, and Ok writes the box into the document and closes the
 * window, while Cancel writes nothing. Row and section number differ by firstSection, so the list
 * has to stay in section order.
 */
#include "gui/dialogs/ButtonNamesDialog.h"

#include "gui/dialogs/ButtonNamesDialogNames.h"
#include "gui/platform/AccessibleNames.h"

#include "core/document/FieldText.h"
#include "core/document/ShownDocument.h"
#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace DesignedControls;
namespace Names = ButtonNamesDialogNames;

namespace {

constexpr int nameLimit = 11;
constexpr int firstSection = 2;
constexpr int lastSection = 6;

} // namespace

ButtonNamesDialog::ButtonNamesDialog(MainWindowInterface &main, Platform &platform, QWidget *parent)
    : TextEntryWindow(Names::window, QStringLiteral("Change Button"), QSize(3360, 3645), parent), m_main(main)
{
    addWrappedLabel(client(), Names::chooseLabel, {120, 240, 2415, 495},
                    QStringLiteral("Click name to change"));
    m_buttonList = add<QListWidget>(client(), Names::buttonList, {480, 600, 1215, 1395});
    m_buttonList->setAccessibleName(QStringLiteral("Button names"));
    // With a buddy set, the label reads & as the mark of an access key, so the doubled one is
    // drawn as a single &.
    QLabel *newNameLabel = addWrappedLabel(
        client(), Names::newNameLabel, {240, 2280, 2175, 615},
        QStringLiteral("New name:                     (precede letter with  &&   to make it a hot key)"));
    m_nameBox = add<EightBitLineEdit>(client(), Names::nameBox, {480, 3000, 1695, 360});
    setTextBox(m_nameBox, nameLimit);
    newNameLabel->setBuddy(m_nameBox);
    AccessibleNames::nameAfterLabel(m_nameBox, newNameLabel);
    auto *okButton = addButton(client(), Names::okButton, {2160, 1080, 975, 375}, QStringLiteral("O&k"));
    auto *cancelButton =
        addButton(client(), Names::cancelButton, {2160, 1560, 975, 375}, QStringLiteral("&Cancel"));
    // Enter is not meant to confirm here, so neither button may become the default one.
    okButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    const ShownDocument shown = main.shownDocument();
    for (int section = firstSection; section <= lastSection; ++section) {
        // The names are indexed from zero: section 2 is at index 1 and lands in row 0.
        m_buttonList->addItem(ControlText::toControlText(shown.sectionNames[section - 1]));
        AccessibleNames::nameAsCaption(m_buttonList->item(m_buttonList->count() - 1));
    }
    connect(m_buttonList, &QListWidget::currentRowChanged, this, &ButtonNamesDialog::copyChosenName);
    // Mouse events in a list go to its viewport, so a filter on the list itself would miss the
    // release.
    m_buttonList->viewport()->installEventFilter(this);
    connect(okButton, &QPushButton::clicked, this, &ButtonNamesDialog::renameChosenButton);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    scaleToScreen(main.state(), platform);
    // Has to follow the connection to copyChosenName: the change to row 0 fills the box with the
    // name of section 2.
    m_buttonList->setCurrentRow(0);
}

bool ButtonNamesDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the row that is already current changes no row and sends no signal, so the name
    // is copied here as well, replacing what was typed. Moving by keyboard leaves the focus in the
    // list.
    if (watched == m_buttonList->viewport() && event->type() == QEvent::MouseButtonRelease) {
        copyChosenName();
        m_nameBox->setFocus();
    }
    return TextEntryWindow::eventFilter(watched, event);
}

void ButtonNamesDialog::copyChosenName()
{
    // Needs a current item; the constructor provides one by choosing row 0.
    m_nameBox->setText(m_buttonList->currentItem()->text());
}

void ButtonNamesDialog::renameChosenButton()
{
    // An empty result leaves the old name in place, yet the window still closes as confirmed.
    // Otherwise row 3, for example, renames section 5.
    const std::string name = FieldText::trimBlanks(m_nameBox->fileText());
    if (!name.empty()) {
        m_main.state().document.setSectionName(firstSection + m_buttonList->currentRow(), name);
    }
    accept();
}
