#pragma once

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

class EightBitLineEdit;
class FileCommands;
class LimitedTextBox;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
struct Platform;
struct ProgramState;

// The main window: the document's header, the overview and the text views of sections 1 to 6.
class tallow : public QMainWindow
{
    Q_OBJECT

public:
    tallow(ProgramState &state, Platform &platform, QWidget *parent = nullptr);
    ~tallow() override;

    FileCommands &fileCommands() { return *m_fileCommands; }

    // The text views.
    bool isTextViewOpen() const;
    void openIdeaView();
    void openSectionView(int section);
    void returnToMainView();
    LimitedTextBox *sectionTextBox(int section) const; // 1..6
    QPushButton *sectionButton(int section) const;     // 2..6, and 7 for Command8

    // Copying the control-held fields between the controls and the record.
    void collectControlFields();
    void distributeControlFields();
    void showNewDocument();
    void showOverallConfidence();

    // Stores a section's confidence as a slider set it, with its chart bars and the overall value.
    void storeConfidence(int section, int value);
    // A section name shown in Label3 (and the confidence caption that follows it).
    void setLabel3Caption(const QString &caption);
    // Removes every "&" from Label3 and shows the result as the section title.
    void applyTitleStep(bool showTitle);
    void markChanged();
    ProgramState &state() { return m_state; }

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
        *Label11, *Label12, *Label17, *ideatitle, *sectiontitle, *hitword;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
        *Command9, *Command10;
    QFrame *Frame1, *Frame2;
    LimitedTextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    EightBitLineEdit *Text7;
    QScrollBar *HScroll1, *HScroll2;

    QAction *menunew, *MENUOPEN, *menusave, *menuhistory, *menucompany, *menuyourname, *menureview,
        *menumessage, *menutextbox, *menuprintit, *menuexit;
    QMenu *menucolor;
    QAction *menufind, *menufindnext, *menuwordlist, *menuselectall, *menucopy, *menupaste, *menucut,
        *menubutton;
    QAction *menunews, *menuprojs, *menublackboard, *menuconfidence;
    QAction *menutodo, *menuhelp;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createHeader(QWidget *client);
    void createSectionButtons(QWidget *client);
    void createTextViews(QWidget *client);
    void createMenus();
    void connectControls();

    void positionSectionSlider(int section);
    void setClipboardItemsEnabled(bool enabled);
    void sectionSliderChanged(int value);
    void ratingSliderChanged(int value);

    ProgramState &m_state;
    Platform &m_platform;
    std::unique_ptr<FileCommands> m_fileCommands;
    bool m_sectionEntry = false; // set while a text view positions the confidence slider
};
