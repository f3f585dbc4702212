#include "gui/dialogs/OwnerNameDialog.h"

#include "gui/app/ProgramState.h"
#include "core/document/FieldText.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int nameLimit = 18;

} // namespace

OwnerNameDialog::OwnerNameDialog(MainWindow &main, Platform &platform, QWidget *parent)
    : TextEntryWindow("Form7", QStringLiteral("Your Name"), QSize(3210, 1500), parent), m_main(main),
      m_previousName(FieldText::trimTrailingBlanks(main.state().record.yourname))
{
    menuexit = addExitMenu();
    Label1 = addLabel("Label1", {120, 240, 1215, 495}, QStringLiteral(" Your Name"));
    Text1 = addTextBox("Text1", {120, 960, 2775, 285}, nameLimit);
    Text1->setAccessibleName(QStringLiteral("Your name"));
    Command1 = addButton("Command1", {2280, 0, 735, 495}, QStringLiteral("O&k"));
    Command1->setDefault(true);

    connect(Text1, &QLineEdit::textChanged, this, &OwnerNameDialog::showByline);
    connect(Command1, &QPushButton::clicked, this, &OwnerNameDialog::confirm);
    connect(menuexit, &QAction::triggered, this, &OwnerNameDialog::confirm);

    scaleToScreen(main.state(), platform);
    Text1->setFileText(m_previousName);
    if (!FieldText::isBlank(m_previousName))
        Text1->selectAll();
}

void OwnerNameDialog::showByline(const QString &name)
{
    m_main.Label17->setText(QStringLiteral("by ") + name);
    m_main.state().bylineCopy = ControlText::toFileText(m_main.Label17->text());
}

void OwnerNameDialog::confirm()
{
    if (FieldText::trimTrailingBlanks(Text1->fileText()) != m_previousName)
        m_main.markChanged();
    accept();
}

void OwnerNameDialog::done(int result)
{
    const std::string name = Text1->fileText();
    if (!FieldText::isBlank(name)) {
        // A new name kept by the close box or Esc is a change too, or Exit would drop it unasked.
        if (FieldText::trimTrailingBlanks(name) != m_previousName)
            m_main.markChanged();
        m_main.state().record.yourname = name;
    }
    TextEntryWindow::done(result);
}
