#include "gui/dialogs/ListTitleDialog.h"

#include "gui/app/ProgramState.h"
#include "gui/dialogs/ItemListEditor.h"
#include "core/document/FieldText.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int nameLimit = 11;

} // namespace

ListTitleDialog::ListTitleDialog(ItemListEditor &editor, MainWindow &main, Platform &platform, QWidget *parent)
    : TextEntryWindow("Form5", QStringLiteral("Replace Title"), QSize(3525, 2565), parent), m_editor(editor),
      m_main(main)
{
    Label1 = addLabel("Label1", {240, 360, 1815, 975},
                      QStringLiteral("Enter Replacement Title for Section                  "
                                     "(precede letter with  &&  to make it the hot key)"));
    Text1 = addTextBox("Text1", {240, 1680, 2535, 375}, nameLimit);
    Label1->setBuddy(Text1);
    Command1 = addButton("Command1", {2280, 360, 975, 375}, QStringLiteral("O&k"));
    Command1->setDefault(true);
    Command2 = addButton("Command2", {2280, 840, 975, 375}, QStringLiteral("&Cancel"));

    connect(Text1, &QLineEdit::textEdited, &main, &MainWindow::markChanged);
    connect(Command1, &QPushButton::clicked, this, &ListTitleDialog::renameSection);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    scaleToScreen(main.state(), platform);
    QPalette colours = palette();
    colours.setColor(backgroundRole(), editor.palette().color(editor.backgroundRole()));
    setPalette(colours);
    setAutoFillBackground(true);
    const QString name = editor.section() == 7 ? main.Command8->text() : main.menutodo->text();
    Text1->setFileText(FieldText::trimTrailingBlanks(ControlText::toFileText(name)));
    Text1->selectAll();
}

void ListTitleDialog::renameSection()
{
    const std::string typed = Text1->fileText();
    if (!FieldText::isBlank(typed)) {
        const std::string trimmed = FieldText::trimTrailingBlanks(typed);
        ProjectRecord &record = m_main.state().record;
        if (m_editor.section() == 7) {
            record.sectionname7 = typed;
            m_main.Command8->setText(Text1->text());
        } else {
            record.sectionname8 = trimmed;
            m_main.menutodo->setText(ControlText::toControlText(trimmed));
        }
        m_editor.setWindowTitle(ControlText::toControlText(FieldText::removeAmpersands(trimmed)));
    }
    accept();
}
