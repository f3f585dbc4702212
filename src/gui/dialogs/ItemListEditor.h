#pragma once

#include <QDialog>

#include <string>

class LimitedTextBox;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QScrollBar;
class QPushButton;
class MainWindow;
struct Platform;
struct ProgramState;
struct ProjectRecord;

// The item-list editor of sections 7 and 8: up to twenty named notes and the section's
// confidence, edited directly in the record.
class ItemListEditor : public QDialog
{
    Q_OBJECT

public:
    // Tags, colours and captions the window for section 7 or 8 and positions its slider; the
    // list is filled when the window is first activated. It opens maximised.
    ItemListEditor(MainWindow &main, Platform &platform, int section, QWidget *parent = nullptr);

    // 7 for the tag "seven", 8 for any other. Label2 shows the window's caption, so a new
    // caption set with setWindowTitle appears there on the next activation.
    int section() const;

    // Every way of closing stores the shown item and the confidence.
    void done(int result) override;
    // The note being edited as it stands, for a copy of the record taken while the window is open.
    void writeCurrentNote(ProjectRecord &record) const;

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QListWidget *unsortedlist;
    QPushButton *Command1, *Command2, *Command3, *Command4;
    LimitedTextBox *Text1;
    QScrollBar *HScroll1;

    QAction *menuexit;
    QMenu *menuedit;
    QAction *menufind, *menufindnext, *menuall, *menucopy, *menupaste, *menucut;
    QAction *menureplace;

protected:
    bool event(QEvent *event) override;

private:
    void createControls(QWidget *client);
    void createMenus(QMenuBar *bar);
    void connectControls();
    void applySectionColours();
    void nameSectionControls();
    void positionSlider();

    void activationHandling();
    void fillList();
    void showItem(int item);
    void storeCurrentItem();
    void entryChosen();
    void newItem();
    void deleteItem();
    void renameItem();
    void itemTextChanged();
    void sliderChanged(int value);
    void findFirst();
    void findNext();
    void followDoubleClick();
    void setClipboardItemsEnabled(bool enabled);
    void openTitleWindow();

    int listIndex() const; // 0 for section 7, 1 for section 8
    // The list's item count as the window uses it, 0..20 whatever the file held.
    int itemCount() const;
    void setItemCount(int count);
    std::string &itemName(int item); // 1..20
    std::string &itemText(int item);

    MainWindow &m_main;
    Platform &m_platform;
    ProgramState &m_state;
    int m_current = 0; // the item shown in Text1, 0 for none
    bool m_initialised = false;
    // Set on activation, so that showing an item's text does not reset the search.
    bool m_firstDisplay = false;
};
