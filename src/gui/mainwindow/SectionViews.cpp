/*
 * Switches the window between its main view and the text views of sections 1 to 6 by showing and
 * hiding one shared set of controls. Opening a view keeps a recovery copy, releases the focus,
 * records the section in m_shownSection and swaps the section buttons for a text box; returning
 * reverses this and sets m_shownSection to 0. Text boxes are made on first use: get() makes one if
 * needed, while made() gives null until then, so updates can pass over boxes that nobody has
 * opened.
 */
#include "gui/mainwindow/SectionViews.h"

#include "core/document/DefaultTexts.h"
#include "core/document/FieldText.h"
#include "gui/document/Document.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/ConfidencePanel.h"
#include "gui/mainwindow/MainWindowCaptions.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <initializer_list>
#include <utility>

using namespace MainWindowCaptions;

namespace {

QString fromFile(const std::string &text)
{
    return ControlText::toControlText(text);
}

std::string toFile(const QString &text)
{
    return ControlText::toFileText(text);
}

} // namespace

SectionViews::SectionViews(ProgramState &state, ConfidencePanel &confidence, const Controls &controls,
                           const BoxMaker &makeBox, TitleBoxMaker makeTitleBox)
    : m_state(state), m_confidence(confidence), m_ideaButton(controls.ideaButton),
      m_sectionButtons(controls.sectionButtons), m_firstSectionsFrame(controls.firstSectionsFrame),
      m_laterSectionsFrame(controls.laterSectionsFrame), m_reviewLabel(controls.reviewLabel),
      m_titleLabel(controls.titleLabel), m_sectionNameLabel(controls.sectionNameLabel),
      m_sectionTitleLabel(controls.sectionTitleLabel), m_textLimitNote(controls.textLimitNote),
      m_confidenceCaption(controls.confidenceCaption), m_toneWordLabel(controls.toneWordLabel),
      m_clipboardItems(controls.clipboardItems), m_titleBox(std::move(makeTitleBox))
{
    // Each entry keeps its own copy of makeBox, because the boxes are made long after the
    // constructor's reference may have gone. Section 1 lands at index 0.
    for (int section = 1; section <= 6; ++section)
        m_sectionBoxes.emplace_back([makeBox, section] { return makeBox(section); });
}

LimitedTextBox *SectionViews::sectionTextBox(int section)
{
    return m_sectionBoxes[section - 1].get();
}

LimitedTextBox *SectionViews::madeSectionTextBox(int section) const
{
    return m_sectionBoxes[section - 1].made();
}

bool SectionViews::isSectionTextShown(int section) const
{
    const LimitedTextBox *box = madeSectionTextBox(section);
    // isHidden asks whether the box itself was hidden, so the answer stays right while the whole
    // window is not on screen, where isVisible would be false.
    return box && !box->isHidden();
}

// Section 6 is the fallback and is not checked, so with no text view open the caller still gets
// that box, made if necessary.
LimitedTextBox *SectionViews::shownTextBox()
{
    for (int section = 1; section <= 5; ++section)
        if (isSectionTextShown(section))
            return sectionTextBox(section);
    return sectionTextBox(6);
}

void SectionViews::showSectionText(int section, const std::string &fileText)
{
    LimitedTextBox *box = madeSectionTextBox(section);
    // An existing box is refilled only if its text differs, so text just typed is not set again.
    // Without a box, empty text is ignored and anything else causes the box to be made.
    if (box ? box->fileText() != fileText : !fileText.empty())
        sectionTextBox(section)->setFileText(fileText);
}

void SectionViews::showProjectTitle(const std::string &fileText)
{
    m_titleLabel->setText(fromFile(fileText));
    EightBitLineEdit *box = m_titleBox.made();
    if (box && box->fileText() != fileText)
        box->setFileText(fileText);
}

void SectionViews::focusIdeaTitle()
{
    EightBitLineEdit *titleBox = m_titleBox.get();
    // An untouched default title is selected as well as focused, so that typing replaces it; a
    // blank title is only focused, and with a real title the focus goes to the text.
    const bool untitled = titleBox->text() == QString::fromLatin1(DefaultTexts::projectTitle);
    if (untitled || FieldText::isBlank(toFile(titleBox->text()))) {
        titleBox->setFocus();
        if (untitled)
            titleBox->selectAll();
    } else {
        sectionTextBox(1)->setFocus();
    }
}

QPushButton *SectionViews::sectionButton(int section) const
{
    return m_sectionButtons[section - 2];
}

QString SectionViews::sectionTitle(int section) const
{
    // Section 1 has a fixed name because its button cannot supply one: it reads as the return
    // button while a view is open.
    return section == 1 ? QStringLiteral("Idea") : AccessibleNames::titleName(sectionButton(section)->text());
}

void SectionViews::nameSectionControls()
{
    for (int section = 1; section <= 6; ++section)
        if (LimitedTextBox *box = madeSectionTextBox(section))
            box->setAccessibleName(sectionTitle(section));
    const int sliderSection = m_confidence.sliderSection();
    if (sliderSection >= 1 && sliderSection <= 6)
        m_confidence.nameSectionSlider(QStringLiteral("Confidence for ") + sectionTitle(sliderSection));
}

void SectionViews::sectionRenamed(int section, const QString &caption)
{
    // The range test comes first because sections above 6 have no text box, and isSectionTextShown
    // would index past the end.
    if (section <= 6 && isSectionTextShown(section)) {
        setSectionNameCaption(caption);
        applyTitleStep(false);
    }
}

void SectionViews::setSectionNameCaption(const QString &caption)
{
    m_sectionNameLabel->setText(caption);
    m_confidenceCaption->setText(caption + QStringLiteral("confidence:"));
}

// Works from the name label's present text, so the caption must be set first. A caption such as
// "&Plan:" is stored back without its ampersand, which a plain label would show as a character,
// and the title is then copied from that cleaned text. A blank name leaves the title as it was.
void SectionViews::applyTitleStep(bool showTitle)
{
    if (FieldText::isBlank(toFile(m_sectionNameLabel->text())))
        return;
    setSectionNameCaption(fromFile(FieldText::removeAmpersands(toFile(m_sectionNameLabel->text()))));
    if (showTitle)
        m_sectionTitleLabel->show();
    m_sectionTitleLabel->setText(fromFile(FieldText::trimTrailingBlanks(toFile(m_sectionNameLabel->text()))));
}

void SectionViews::setClipboardItemsEnabled(bool enabled)
{
    for (QAction *item : m_clipboardItems)
        item->setEnabled(enabled);
}

// Called before controls are hidden, because Qt passes the focus of a hidden widget on to the next
// one in the tab chain.
void SectionViews::releaseFocus()
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && focused != m_ideaButton && focused->window() == m_ideaButton->window())
        focused->clearFocus();
}

void SectionViews::openIdeaView()
{
    m_state.document.keepRecoveryCopy();
    releaseFocus();
    m_shownSection = 1;
    m_reviewLabel->hide();
    setClipboardItemsEnabled(true);
    m_sectionNameLabel->show();
    m_textLimitNote->show();
    setSectionNameCaption(QStringLiteral("Idea:"));
    m_confidenceCaption->show();
    m_confidence.showSectionSlider(1);
    nameSectionControls();
    m_firstSectionsFrame->hide();
    m_laterSectionsFrame->hide();
    m_ideaButton->setText(returnCaption);
    for (int section = 2; section <= 6; ++section) {
        if (LimitedTextBox *box = madeSectionTextBox(section))
            box->hide();
        sectionButton(section)->hide();
    }
    sectionTextBox(1)->show();
    m_titleBox.get()->show();
    if (m_state.search.found)
        sectionTextBox(1)->setFocus();
    else
        focusIdeaTitle();
}

// section runs from 2 to 6. Other sections' boxes are not hidden here, so the window should be in
// the main view or already showing this section.
void SectionViews::openSectionView(int section)
{
    m_state.document.keepRecoveryCopy();
    releaseFocus();
    m_shownSection = section;
    m_reviewLabel->hide();
    m_laterSectionsFrame->hide();
    setClipboardItemsEnabled(true);
    m_textLimitNote->show();
    m_confidenceCaption->show();
    m_confidence.showSectionSlider(section);
    nameSectionControls();
    m_firstSectionsFrame->hide();
    for (int other = 2; other <= 6; ++other)
        sectionButton(other)->hide();
    m_ideaButton->setText(returnCaption);
    sectionTextBox(section)->show();
    sectionTextBox(section)->setFocus();
    setSectionNameCaption(sectionButton(section)->text() + QStringLiteral(":"));
    applyTitleStep(true);
}

// Only for use while a text view is open: in the main view m_shownSection is 0, which is no valid
// section for openSectionView.
void SectionViews::reopenTextView()
{
    // All that the return does and the opening does not undo.
    m_toneWordLabel->hide();
    if (m_shownSection == 1)
        openIdeaView();
    else
        openSectionView(m_shownSection);
}

void SectionViews::returnToMainView()
{
    m_state.document.keepRecoveryCopy();
    releaseFocus();
    // Read before anything is hidden, since it decides further down which controls have to be put
    // away.
    const bool fromIdea = isSectionTextShown(1);
    if (!m_confidence.isChartShown())
        m_reviewLabel->show();
    m_laterSectionsFrame->show();
    setClipboardItemsEnabled(false);
    for (QWidget *hidden : {m_toneWordLabel, m_textLimitNote, m_confidenceCaption})
        hidden->hide();
    m_confidence.hideSectionSlider();
    if (!fromIdea)
        m_sectionTitleLabel->hide();
    m_firstSectionsFrame->show();
    m_ideaButton->setText(ideaCaption);
    m_shownSection = 0;
    for (int section = 2; section <= 6; ++section)
        sectionButton(section)->show();
    // Nothing reads the section name in the main view, and an empty label paints nothing there.
    setSectionNameCaption(QString());
    if (fromIdea) {
        sectionTextBox(1)->hide();
        m_titleBox.get()->hide();
    } else {
        for (int section = 2; section <= 6; ++section)
            if (LimitedTextBox *box = madeSectionTextBox(section))
                box->hide();
    }
    // Back where the view was opened, not on whatever control Tab would reach next.
    m_ideaButton->setFocus();
}
