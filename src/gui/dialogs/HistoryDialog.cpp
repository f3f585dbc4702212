#include "gui/dialogs/HistoryDialog.h"

#include "gui/app/ProgramState.h"
#include "gui/app/WindowScaler.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

HistoryDialog::HistoryDialog(MainWindow &main, Platform &platform, QWidget *parent)
    : QDialog(parent ? parent : &main), m_main(main), m_platform(platform)
{
    setObjectName(QStringLiteral("history"));
    setWindowTitle(QStringLiteral("History List"));
    WindowScaler::design(this, QRect(525, 3240, 8670, 2535), 8.25);

    Label1 = new QLabel(QStringLiteral("   Choose a previous file"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setAutoFillBackground(true);
    QPalette yellow = Label1->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 128));
    Label1->setPalette(yellow);
    WindowScaler::design(Label1, QRect(1320, 240, 2775, 375), 9.75);

    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    WindowScaler::design(Command1, QRect(4440, 120, 855, 495));
    Command2 = new QPushButton(QStringLiteral("O&k"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setDefault(true);
    WindowScaler::design(Command2, QRect(5400, 120, 855, 495));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Files opened"));
    WindowScaler::design(List1, QRect(360, 840, 8175, 1590));

    ProgramState &state = main.state();
    WindowScaler::scale(this, WindowScaling(state.screenWidth, state.screenHeight), platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, platform.screen.availableArea());

    for (const std::string &entry : state.history.entries()) {
        List1->addItem(QString::fromStdString(entry));
        if (entry == state.currentFileName && List1->currentRow() < 0)
            List1->setCurrentRow(List1->count() - 1);
    }
    // Cancel is also what Esc does in a dialog.
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command2, &QPushButton::clicked, this, &HistoryDialog::choose);
    connect(List1, &QListWidget::itemDoubleClicked, this, &HistoryDialog::choose);
}

void HistoryDialog::choose()
{
    ProgramState &state = m_main.state();
    QListWidgetItem *line = List1->currentItem();
    auto tell = [this](const char *text, MessageIcon icon) {
        m_platform.dialogs.message(QString::fromLatin1(text), icon, MessageButtons::Ok);
    };
    if (!line || !line->isSelected()) {
        tell("No file selected", MessageIcon::Information);
        return;
    }
    const std::string fileName = line->text().toStdString();
    if (fileName == state.currentFileName) {
        tell("This is current file", MessageIcon::None);
        return;
    }
    if (!QFileInfo::exists(line->text())) {
        tell("File not present on system", MessageIcon::None);
        return;
    }
    state.handoverText = fileName;
    state.handoverFlag = true;
    m_main.postRequest(QStringLiteral("history"));
    accept();
}
