/*
 * Lists the files in the program's history and marks the one now open, if it is among them. Ok or
 * a double click runs choose(), which checks the line and posts a request to the main window
 * instead of opening the file itself. A refused choice is explained in a message and leaves the
 * window open for another; an accepted one closes it.
 */
#include "gui/dialogs/HistoryDialog.h"

#include "gui/dialogs/HistoryDialogNames.h"

#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/FocusRing.h"
#include "gui/widgets/ReadingOrder.h"
#include "gui/widgets/WindowScaler.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace DesignedControls;
namespace Names = HistoryDialogNames;

// Without a parent given, the main window's widget becomes the parent.
HistoryDialog::HistoryDialog(MainWindowInterface &main, Platform &platform, QWidget *parent)
    : QDialog(parent ? parent : &main.widget()), m_main(main), m_platform(platform)
{
    setObjectName(Names::window);
    setWindowTitle(QStringLiteral("History List"));
    WindowScaler::design(this, QRect(525, 3240, 8670, 2535), 8.25);

    QLabel *choose = addLabel(this, Names::chooseLabel, {1320, 240, 2775, 375},
                              QStringLiteral("   Choose a previous file"), 9.75);
    choose->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fill(choose, QColor(255, 255, 128));
    auto *cancelButton =
        addButton(this, Names::cancelButton, {4440, 120, 855, 495}, QStringLiteral("&Cancel"));
    auto *okButton = addButton(this, Names::okButton, {5400, 120, 855, 495}, QStringLiteral("O&k"));
    okButton->setDefault(true);
    m_fileList = add<QListWidget>(this, Names::fileList, {360, 840, 8175, 1590});
    m_fileList->setAccessibleName(QStringLiteral("Files opened"));

    ProgramState &state = main.state();
    WindowScaler::scale(this, WindowScaling(state.screenWidth, state.screenHeight),
                        platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, platform.screen.availableArea());
    ReadingOrder::apply(*this);
    FocusRing::follow(*this);
    // The first control, as in every window; the default button would take it otherwise.
    ReadingOrder::focusFirst(*this);

    for (const std::string &entry : state.history.entries()) {
        m_fileList->addItem(QString::fromStdString(entry));
        // The test for no current row lets the first match win: with entries a, b, a and a open,
        // row 0 is chosen. Without a match no row is set here.
        if (entry == state.document.fileName() && m_fileList->currentRow() < 0)
            m_fileList->setCurrentRow(m_fileList->count() - 1);
    }
    // Cancel is also what Esc does in a dialog.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(okButton, &QPushButton::clicked, this, &HistoryDialog::choose);
    connect(m_fileList, &QListWidget::itemDoubleClicked, this, &HistoryDialog::choose);
}

void HistoryDialog::choose()
{
    ProgramState &state = m_main.state();
    QListWidgetItem *line = m_fileList->currentItem();
    auto tell = [this](const char *text, MessageIcon icon) {
        m_platform.dialogs.message(QString::fromLatin1(text), icon, MessageButtons::Ok);
    };
    // A list that gains the focus can have a current line that is not selected, so being current
    // is not enough to count as the user's choice. An empty list has no current line at all.
    if (!line || !line->isSelected()) {
        tell("No file selected", MessageIcon::Information);
        return;
    }
    // Both conversions, here and when the list was filled, use UTF-8, so a valid entry comes back
    // unchanged and can be compared with the document's name.
    const std::string fileName = line->text().toStdString();
    // Compared as plain text, and before the look at the disk, so the open file gets this answer
    // even when it has since been deleted.
    if (fileName == state.document.fileName()) {
        tell("This is current file", MessageIcon::None);
        return;
    }
    // Looked up at the moment of choosing, as a file may vanish while the list is shown.
    if (!QFileInfo::exists(line->text())) {
        tell("File not present on system", MessageIcon::None);
        return;
    }
    m_main.postRequest(Request::openFile(fileName));
    accept();
}
