#include "gui/dialogs/ReviewDialog.h"

#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int reviewLimit = 80;

} // namespace

ReviewDialog::ReviewDialog(MainWindow &main, Platform &platform, QWidget *parent)
    : TextEntryWindow("Form4", QStringLiteral("The Review"), QSize(7365, 1425), parent), m_main(main),
      m_previousReview(main.Label10->text())
{
    menuexit = addExitMenu();
    Label1 = addLabel("Label1", {240, 120, 4215, 375},
                      QStringLiteral("What will the reviewer say about your finished project?"));
    Text1 = addTextBox("Text1", {240, 720, 6975, 285}, reviewLimit);
    Text1->setAccessibleName(QStringLiteral("Review"));
    Command1 = addButton("Command1", {5880, 0, 855, 495}, QStringLiteral("O&k"));
    Command1->setDefault(true);

    connect(Command1, &QPushButton::clicked, this, &ReviewDialog::confirm);
    connect(menuexit, &QAction::triggered, this, &ReviewDialog::confirm);

    scaleToScreen(main.state(), platform);
    Text1->setText(m_previousReview);
    Text1->selectAll();
}

void ReviewDialog::confirm()
{
    m_main.Label10->setText(Text1->text());
    if (Text1->text() != m_previousReview)
        m_main.markChanged();
    accept();
}
