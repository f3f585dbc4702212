#pragma once

#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/MainWindowNames.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <string>

// The main window's section controls by section number, found by their design names as every
// other control is.

// Command1 for the Idea (section 1), and the buttons of sections 2 to 7.
inline QPushButton *sectionButton(const MainWindow &window, int section)
{
    return control<QPushButton>(window, section == 1
                                            ? MainWindowNames::ideaButton
                                            : MainWindowNames::sectionButtons[std::size_t(section - 2)]);
}

// A section's text box (1..6). A box is made when its view first opens or a text is put in it.
inline LimitedTextBox *sectionBox(const MainWindow &window, int section)
{
    return control<LimitedTextBox>(window, MainWindowNames::sectionTextBoxes[std::size_t(section - 1)]);
}

// The box if it has been made, or nullptr.
inline LimitedTextBox *madeSectionBox(const MainWindow &window, int section)
{
    return window.findChild<LimitedTextBox *>(
        QString::fromLatin1(MainWindowNames::sectionTextBoxes[std::size_t(section - 1)]));
}

// Opens a section's text view from the main view with its button, as a user does.
inline void openSection(MainWindow &window, int section)
{
    ASSERT_FALSE(window.isTextViewOpen()) << "a text view is open already";
    sectionButton(window, section)->click();
}

// Opens every text view once and goes back, so that every section box and the title box are made.
inline void openEverySection(MainWindow &window)
{
    for (int section = 1; section <= 6; ++section) {
        openSection(window, section);
        window.returnToMainView();
    }
}

// Double-clicks a box just right of a character position, inside the word that starts there.
inline void doubleClickAt(LimitedTextBox *box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    const QPoint at = box->cursorRect(cursor).center() + QPoint(2, 0);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Changes the record as opening a file that holds the change would: the change is made, and the
// window shows the record.
template <typename Change> void showOpenedWith(MainWindow &window, Change change)
{
    change(window.state().document.record());
    window.showRecord();
}

// A section's text (1..6) in its box, as an opened document shows it.
inline void showSectionFileText(MainWindow &window, int section, const std::string &fileText)
{
    showOpenedWith(window, [&](ProjectRecord &record) { record.sectiontext(section) = fileText; });
}

// The project title, the same way.
inline void showProjectTitle(MainWindow &window, const std::string &fileText)
{
    showOpenedWith(window, [&](ProjectRecord &record) { record.projecttitle = fileText; });
}
