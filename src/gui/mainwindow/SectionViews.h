#pragma once

#include "gui/widgets/LazyControl.h"

#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

class ConfidencePanel;
class EightBitLineEdit;
class LimitedTextBox;
class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
struct ProgramState;

// The main window's views: the main view with the section buttons, and the text views of the
// Idea (section 1, with the title box) and of sections 2 to 6. The main window makes the
// controls and gives them to the views, which make a section's text box and the title box when
// first needed, through the window's makers.
class SectionViews
{
public:
    using BoxMaker = std::function<LimitedTextBox *(int section)>;
    using TitleBoxMaker = std::function<EightBitLineEdit *()>;

    struct Controls
    {
        QPushButton *ideaButton = nullptr;
        std::array<QPushButton *, 6> sectionButtons{}; // sections 2 to 7
        QFrame *firstSectionsFrame = nullptr;
        QFrame *laterSectionsFrame = nullptr;
        QLabel *reviewLabel = nullptr;
        QLabel *titleLabel = nullptr;
        QLabel *sectionNameLabel = nullptr;
        QLabel *sectionTitleLabel = nullptr;
        QLabel *textLimitNote = nullptr;
        QLabel *confidenceCaption = nullptr;
        QLabel *toneWordLabel = nullptr;
        // The Edit menu's Copy, Paste, Cut and Select All, which work in the text views only.
        std::array<QAction *, 4> clipboardItems{};
    };

    SectionViews(ProgramState &state, ConfidencePanel &confidence, const Controls &controls,
                 const BoxMaker &makeBox, TitleBoxMaker makeTitleBox);

    bool isTextViewOpen() const { return m_shownSection != 0; }
    void openIdeaView();
    void openSectionView(int section);
    void returnToMainView();
    // The open text view as returning to the main view and opening it again would leave it,
    // without showing and hiding every control of both views on the way.
    void reopenTextView();

    // A section's text box (1..6), made if it has not been yet.
    LimitedTextBox *sectionTextBox(int section);
    // The Idea view's title box, made if it has not been yet.
    EightBitLineEdit *titleBox() { return m_titleBox.get(); }
    // The box if it has been made, or nullptr.
    LimitedTextBox *madeSectionTextBox(int section) const;
    bool isSectionTextShown(int section) const;
    // The box the Edit menu's clipboard commands work on.
    LimitedTextBox *shownTextBox();
    // Shows a section's text as the document holds it; an empty text makes no box, and a box
    // that holds the text already is left as it is, caret included.
    void showSectionText(int section, const std::string &fileText);
    // The project title, in the title label and in the title box once it is made.
    void showProjectTitle(const std::string &fileText);
    // The untitled or blank title takes the focus in the Idea view, or else the Idea's text.
    void focusIdeaTitle();

    QPushButton *sectionButton(int section) const; // 2..7
    // A section's name as a title, for screen readers: "Idea", or the button's caption without "&".
    QString sectionTitle(int section) const;
    // The section boxes and the section slider are named after the sections they hold.
    void nameSectionControls();
    // A section button was renamed: the open view of that section shows the new name.
    void sectionRenamed(int section, const QString &caption);

private:
    // A section name shown over the text view (and the confidence caption that follows it).
    void setSectionNameCaption(const QString &caption);
    // Removes every "&" from the section name and shows the result as the section title.
    void applyTitleStep(bool showTitle);
    void setClipboardItemsEnabled(bool enabled);
    // Before a view switch hides controls: a focused control that is hidden passes the focus on
    // along the Tab order, to each control hidden after it in turn (the other section buttons,
    // the rating slider), each taking the focus ring and telling screen readers on the way. The
    // view gives the focus once its own controls show; the Idea button shows in every view.
    void releaseFocus();

    ProgramState &m_state;
    ConfidencePanel &m_confidence;
    // The section whose text view is open, or 0 in the main view.
    int m_shownSection = 0;

    QPushButton *const m_ideaButton;
    std::array<QPushButton *, 6> m_sectionButtons{}; // sections 2 to 7
    QFrame *const m_firstSectionsFrame;
    QFrame *const m_laterSectionsFrame;
    QLabel *const m_reviewLabel;
    QLabel *const m_titleLabel;
    QLabel *const m_sectionNameLabel;
    QLabel *const m_sectionTitleLabel;
    QLabel *const m_textLimitNote;
    QLabel *const m_confidenceCaption;
    QLabel *const m_toneWordLabel;
    std::array<QAction *, 4> m_clipboardItems{};
    std::vector<LazyControl<LimitedTextBox>> m_sectionBoxes;
    LazyControl<EightBitLineEdit> m_titleBox;
};
