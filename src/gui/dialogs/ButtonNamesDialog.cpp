#include "gui/dialogs/ButtonNamesDialog.h"

#include "core/document/FieldText.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int nameLimit = 11;
constexpr int firstSection = 2;
constexpr int lastSection = 6;

} // namespace

ButtonNamesDialog::ButtonNamesDialog(MainWindow &main, Platform &platform, QWidget *parent)
    : TextEntryWindow("Form1", QStringLiteral("Change Button"), QSize(3360, 3645), parent), m_main(main)
{
    Label1 = addLabel("Label1", {120, 240, 2415, 495}, QStringLiteral("Click name to change"));
    List1 = add<QListWidget>("List1", {480, 600, 1215, 1395});
    List1->setAccessibleName(QStringLiteral("Button names"));
    Label2 = addLabel("Label2", {240, 2280, 2175, 615},
                      QStringLiteral("New name:                     (precede letter with  &&   to make it a hot key)"));
    Text1 = addTextBox("Text1", {480, 3000, 1695, 360}, nameLimit);
    Label2->setBuddy(Text1);
    Command1 = addButton("Command1", {2160, 1080, 975, 375}, QStringLiteral("O&k"));
    Command2 = addButton("Command2", {2160, 1560, 975, 375}, QStringLiteral("&Cancel"));
    // Enter is not meant to confirm here, so neither button may become the default one.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    for (int section = firstSection; section <= lastSection; ++section)
        List1->addItem(main.sectionButton(section)->text());
    connect(List1, &QListWidget::currentRowChanged, this, &ButtonNamesDialog::copyChosenName);
    List1->viewport()->installEventFilter(this);
    connect(Text1, &QLineEdit::textEdited, &main, &MainWindow::markChanged);
    connect(Command1, &QPushButton::clicked, this, &ButtonNamesDialog::renameChosenButton);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    scaleToScreen(main.state(), platform);
    List1->setCurrentRow(0);
}

bool ButtonNamesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        copyChosenName();
        Text1->setFocus();
    }
    return TextEntryWindow::eventFilter(watched, event);
}

void ButtonNamesDialog::copyChosenName() { Text1->setText(List1->currentItem()->text()); }

void ButtonNamesDialog::renameChosenButton()
{
    const std::string name = FieldText::trimBlanks(Text1->fileText());
    if (!name.empty()) {
        const int section = firstSection + List1->currentRow();
        const QString caption = ControlText::toControlText(name);
        m_main.sectionButton(section)->setText(caption);
        if (m_main.isSectionTextShown(section)) {
            m_main.setLabel3Caption(caption);
            m_main.applyTitleStep(false);
        }
    }
    accept();
}
