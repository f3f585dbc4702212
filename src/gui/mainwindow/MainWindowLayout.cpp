/*
 * Builds the main window's labels, sliders, buttons, frames and menus from fixed design rectangles
 * in twips, and makes its larger text boxes one at a time when they are asked for. The create
 * functions keep some pointers as window members and put others into two Controls structs, which
 * hand the same widgets to the confidence panel and the section views. giveViewsTheirControls
 * copies members, so it has to follow the functions that set them: createHeader,
 * createSectionButtons, createTextViews and createMenus. A box made later is filled from the
 * document, sends its edits back there, and has the tab order worked out again.
 */
#include "gui/mainwindow/MainWindow.h"

#include "core/document/DefaultTexts.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindowCaptions.h"
#include "gui/mainwindow/MainWindowNames.h"
#include "gui/mainwindow/SectionViews.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/HistoryKeys.h"
#include "gui/widgets/LimitedTextBox.h"
#include "gui/widgets/MenuBarKey.h"
#include "gui/widgets/ReadingOrder.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/WindowColours.h"
#include "gui/widgets/WindowScaler.h"

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

// The main window's controls and menus, as designed; what they do is in MainWindow.cpp.

using namespace DesignedControls;
using namespace MainWindowCaptions;
namespace Names = MainWindowNames;

namespace {

// The note made in createTextViews spells out the same 2000 in its caption, so a new limit has to
// be written in both places.
constexpr int sectionTextLimit = 2000;

Slider *addSlider(QWidget *parent, const char *name, const QRect &twips)
{
    return add<Slider>(parent, name, twips);
}

} // namespace

// Rectangles are x, y, width and height in twips, 1440 to the inch: at 96 dpi a pixel is 15 twips,
// so a label 255 high takes 17 pixels.
void MainWindow::createHeader(QWidget *client, ConfidencePanel::Controls &panel)
{
    addLabel(client, Names::overallCaption, {3000, 0, 1215, 255}, QStringLiteral("Confidence"));
    auto *overallValue = addLabel(client, Names::overallValue, {4320, 0, 495, 255});
    overallValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addLabel(client, Names::ratingCaption, {5400, 0, 1455, 255}, QStringLiteral("Project rating"));
    auto *ratingValue = addLabel(client, Names::ratingValue, {6960, 0, 495, 255});
    ratingValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *ratingSlider = addSlider(client, Names::ratingSlider, {7560, 0, 1695, 255});
    // The panel's struct is filled in four places: here, in createSectionButtons (chart button),
    // in createTextViews (section value and slider) and in createMenus (chart item). It is
    // complete only once all four have run.
    panel.overallValue = overallValue;
    panel.ratingValue = ratingValue;
    panel.ratingSlider = ratingSlider;
    auto *fromCaption = addLabel(client, Names::fromCaption, {480, 720, 615, 255}, QStringLiteral("From"));
    setDesignFont(fromCaption, 12);
    m_companyLabel =
        addLabel(client, Names::company, {1200, 720, 4935, 375}, QString::fromLatin1(DefaultTexts::company));
    setDesignFont(m_companyLabel, 12);
    m_companyBar = addLabel(client, Names::companyBar, {1200, 1080, 1335, 135});
    m_companyBar->setAutoFillBackground(true);
    // With autoFillBackground on, the label is filled with its palette's Window colour, and as the
    // bar has no text, that fill is all there is to see. The change is made on a copy of the
    // palette and set back, because palette() gives read-only access.
    QPalette green = m_companyBar->palette();
    green.setColor(QPalette::Window, QColor(0, 255, 0));
    m_companyBar->setPalette(green);
    WindowScaler::setTag(m_companyBar, QStringLiteral("donotcolor"));
    m_titleLabel = addLabel(client, Names::title, {1320, 1680, 9375, 495},
                            QString::fromLatin1(DefaultTexts::projectTitle));
    setDesignFont(m_titleLabel, 16.5, WindowScaler::serifFamily());
    m_bylineLabel = addLabel(client, Names::byline, {1320, 2160, 5295, 375},
                             QStringLiteral("by ") + QString::fromLatin1(DefaultTexts::ownerName));
    m_reviewLabel = addLabel(client, Names::review, {1200, 2640, 4095, 735},
                             ControlText::toControlText(DefaultTexts::review));
    m_reviewLabel->setWordWrap(true);
    setDesignFont(m_reviewLabel, 8.25);
    m_toneWordLabel = addLabel(client, Names::toneWord, {7800, 2640, 1335, 615});
    setDesignFont(m_toneWordLabel, 22.5);

    ratingSlider->setAccessibleName(QStringLiteral("Project rating"));
    AccessibleNames::markDecoration(m_companyBar);
}

// Index i of m_sectionButtons belongs to section i + 2, because section 1 is opened by the idea
// button: index 0 is section 2 and index 5 is section 7. Buttons 0 to 4 sit inside the two frames;
// index 5 stands on the client itself, so hiding the frames leaves it alone.
void MainWindow::createSectionButtons(QWidget *client, ConfidencePanel::Controls &panel)
{
    m_sectionButtons[5] =
        addButton(client, Names::sectionButtons[5], {6600, 960, 1695, 375}, DefaultTexts::sectionNames[5]);
    m_ideaButton = addButton(client, Names::ideaButton, {6480, 2640, 1215, 495}, ideaCaption);
    m_firstSectionsFrame = add<QFrame>(client, Names::firstSectionsFrame, {2160, 3960, 2415, 1455});
    // A button in a frame is placed relative to that frame: {240, 240} in the frame at {2160,
    // 3960} comes out at {2400, 4200} on the client.
    m_sectionButtons[0] = addButton(m_firstSectionsFrame, Names::sectionButtons[0], {240, 240, 1935, 495},
                                    DefaultTexts::sectionNames[0]);
    m_sectionButtons[1] = addButton(m_firstSectionsFrame, Names::sectionButtons[1], {240, 840, 1935, 495},
                                    DefaultTexts::sectionNames[1]);
    m_laterSectionsFrame = add<QFrame>(client, Names::laterSectionsFrame, {6240, 3840, 2295, 1695});
    // Frames keep their own colour whatever the background.
    for (QFrame *frame : {m_firstSectionsFrame, m_laterSectionsFrame}) {
        frame->setFrameShape(QFrame::Box);
        frame->setAutoFillBackground(true);
        QPalette own = frame->palette();
        // Writing the colour back over itself has an effect: setColor marks the role as set in
        // this palette, and Qt then stops passing the parent's colour down for it. Without this
        // line a new window background would spread into the frames.
        own.setColor(QPalette::Window, own.color(QPalette::Window));
        frame->setPalette(own);
        // A frame only groups its buttons: an unnamed panel.
        AccessibleNames::setRole(frame, QAccessible::Pane);
    }
    m_sectionButtons[2] = addButton(m_laterSectionsFrame, Names::sectionButtons[2], {240, 240, 1815, 375},
                                    DefaultTexts::sectionNames[2]);
    m_sectionButtons[3] = addButton(m_laterSectionsFrame, Names::sectionButtons[3], {240, 720, 1815, 375},
                                    DefaultTexts::sectionNames[3]);
    m_sectionButtons[4] = addButton(m_laterSectionsFrame, Names::sectionButtons[4], {240, 1200, 1815, 375},
                                    DefaultTexts::sectionNames[4]);
    // These three only hold state; the Window menu reaches what they did.
    auto *chartButton = addButton(client, Names::chartButton, {}, chartOffCaption);
    panel.chartButton = chartButton;
    m_storyButton = addButton(client, Names::storyButton, {}, QStringLiteral("&Story"));
    m_graphButton = addButton(client, Names::graphButton, {}, QStringLiteral("Pro&j."));
    // A child made before its window is shown appears along with it unless it has been hidden
    // explicitly.
    for (QPushButton *hidden : {chartButton, m_storyButton, m_graphButton})
        hidden->hide();
}

// The section text boxes and the title box are made when first needed (see makeSectionTextBox
// and makeTitleBox); the rest of the text views is made with the window.
void MainWindow::createTextViews(QWidget *client, ConfidencePanel::Controls &panel,
                                 SectionViews::Controls &views)
{
    // This label and the title label start 2880 down, inside the review's band of 2640 to 3375,
    // and overlap each other from 1320 across. They start hidden because the main view shows the
    // review there.
    m_sectionNameLabel = addLabel(client, Names::sectionName, {360, 2880, 2655, 255});
    setDesignFont(m_sectionNameLabel, 9.75);
    m_sectionNameLabel->hide();
    m_sectionTitleLabel = addLabel(client, Names::sectionTitle, {1320, 2880, 4695, 495});
    setDesignFont(m_sectionTitleLabel, 13.5);
    m_sectionTitleLabel->hide();
    auto *textLimitNote = addLabel(client, Names::textLimitNote, {6360, 6120, 2895, 255},
                                   QStringLiteral("(you get 2000 characters in text)"));
    auto *confidenceCaption =
        addLabel(client, Names::confidenceCaption, {1080, 6120, 2295, 255}, QStringLiteral("Confidence"));
    auto *confidenceValue = addLabel(client, Names::confidenceValue, {3480, 6120, 615, 255});
    confidenceValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *confidenceSlider = addSlider(client, Names::confidenceSlider, {4320, 6120, 1815, 255});
    panel.confidenceValue = confidenceValue;
    panel.confidenceSlider = confidenceSlider;
    views.textLimitNote = textLimitNote;
    views.confidenceCaption = confidenceCaption;
    for (QWidget *hidden : std::initializer_list<QWidget *>{textLimitNote, confidenceCaption, confidenceValue,
                                                            confidenceSlider})
        hidden->hide();
    // This name serves until a section is opened; SectionViews::nameSectionControls then replaces
    // it with one that includes the section's title.
    confidenceSlider->setAccessibleName(QStringLiteral("Section confidence"));
}

// Where controls overlap, their order is the design's, not the order they happen to be made
// in: the review stands over the section-name row it shares with m_sectionNameLabel and m_sectionTitleLabel.
// The title box and the section text boxes take their places as they are made.
void MainWindow::stackControls()
{
    // The order of these two calls matters. New widgets go on top, so both labels start above the
    // review; the title is moved below it first, and the name then goes below the title. The other
    // way round, the name would be placed under the title while that was still on top, and would
    // stay above the review.
    m_sectionTitleLabel->stackUnder(m_reviewLabel);
    m_sectionNameLabel->stackUnder(m_sectionTitleLabel);
}

// Pointers are copied as they stand at the call, so a menu item not made yet would arrive as null.
// The two remaining fields, textLimitNote and confidenceCaption, are set directly in
// createTextViews.
void MainWindow::giveViewsTheirControls(SectionViews::Controls &views) const
{
    views.ideaButton = m_ideaButton;
    views.sectionButtons = m_sectionButtons;
    views.firstSectionsFrame = m_firstSectionsFrame;
    views.laterSectionsFrame = m_laterSectionsFrame;
    views.reviewLabel = m_reviewLabel;
    views.titleLabel = m_titleLabel;
    views.sectionNameLabel = m_sectionNameLabel;
    views.sectionTitleLabel = m_sectionTitleLabel;
    views.toneWordLabel = m_toneWordLabel;
    views.clipboardItems = {m_menu.copyItem, m_menu.pasteItem, m_menu.cutItem, m_menu.selectAllItem};
}

void MainWindow::createMenus(ConfidencePanel::Controls &panel)
{
    const auto action = DesignedControls::addAction;
    QMenu *file = DesignedControls::addMenu(menuBar(), Names::fileMenu, QStringLiteral("&File"));
    m_menu.newItem = action(file, Names::newItem, QStringLiteral("&New"));
    m_menu.openItem = action(file, Names::openItem, QStringLiteral("&Open"));
    m_menu.saveItem = action(file, Names::saveItem, QStringLiteral("&Save"));
    m_menu.saveAsItem = action(file, Names::saveAsItem, QStringLiteral("Save &As..."));
    m_menu.historyItem = action(file, Names::historyItem, QStringLiteral("&History"));
    file->addSeparator();
    m_menu.companyItem = action(file, Names::companyItem, QStringLiteral("Co&mpany Name"));
    m_menu.ownerNameItem = action(file, Names::ownerNameItem, QStringLiteral("&Your Name"));
    m_menu.reviewItem = action(file, Names::reviewItem, QStringLiteral("&Review"));
    m_menu.messageItem = action(file, Names::messageItem, QStringLiteral("&Message"));
    file->addSeparator();
    m_menu.backgroundMenu =
        DesignedControls::addMenu(file, Names::backgroundMenu, QStringLiteral("&Background Color"));
    // The number is the item's slot in backgroundItems. Slots 8 to 13 are not filled here and stay
    // null, so code that walks the whole array has to allow for that.
    const std::pair<int, const char *> colours[] = {
        {0, "&Blue"},  {1, "&Green"},      {2, "&Cyan"}, {3, "&Red"},         {4, "&Magenta"},
        {5, "Br&own"}, {6, "&Light Gray"}, {7, "Gra&y"}, {14, "Br&ite White"}};
    for (const auto &[index, caption] : colours) {
        m_menu.backgroundItems[index] = m_menu.backgroundMenu->addAction(QString::fromLatin1(caption));
        m_menu.backgroundItems[index]->setObjectName(
            QStringLiteral("%1(%2)").arg(QString::fromLatin1(Names::backgroundItems)).arg(index));
        // The index is copied into the lambda because the loop is over by the time an item is
        // triggered. chooseBackground is given one more than the slot: slot 0 is passed as 1, and
        // slot 14 as 15.
        connect(m_menu.backgroundItems[index], &QAction::triggered, this,
                [this, index = index] { chooseBackground(index + 1); });
    }
    m_menu.textBoxColourItem = action(file, Names::textBoxColourItem, QStringLiteral("&Textbox Color"));
    m_menu.textBoxColourItem->setCheckable(true);
    // makeSectionTextBox reads this check mark as it colours each new box, so the item has to
    // exist before the first box is made.
    m_menu.textBoxColourItem->setChecked(true);
    file->addSeparator();
    m_menu.printItem = action(file, Names::printItem, QStringLiteral("&Print"));
    file->addSeparator();
    m_menu.exitItem = action(file, Names::exitItem, QStringLiteral("E&xit"));

    QMenu *edit = DesignedControls::addMenu(menuBar(), Names::editMenu, QStringLiteral("&Edit"));
    // One undo and one redo action serve the whole window: they are made from the document's
    // history stack, put in the Edit menu here, and handed to each text box as it is made.
    const HistoryKeys::Actions history = HistoryKeys::createActions(m_state.document.history().stack(), this);
    m_menu.undoItem = history.undo;
    m_menu.redoItem = history.redo;
    m_menu.undoItem->setObjectName(QString::fromLatin1(Names::undoItem));
    m_menu.redoItem->setObjectName(QString::fromLatin1(Names::redoItem));
    edit->addActions({m_menu.undoItem, m_menu.redoItem});
    edit->addSeparator();
    m_menu.findItem = action(edit, Names::findItem, QStringLiteral("&Find first"));
    m_menu.findNextItem = action(edit, Names::findNextItem, QStringLiteral("Find &Next"));
    m_menu.wordListItem = action(edit, Names::wordListItem, QStringLiteral("&Word List"));
    edit->addSeparator();
    m_menu.selectAllItem = action(edit, Names::selectAllItem, QStringLiteral("Select &All"));
    m_menu.copyItem = action(edit, Names::copyItem, QStringLiteral("&Copy"));
    m_menu.pasteItem = action(edit, Names::pasteItem, QStringLiteral("&Paste"));
    m_menu.cutItem = action(edit, Names::cutItem, QStringLiteral("Cu&t"));
    m_menu.buttonNamesItem = action(edit, Names::buttonNamesItem, QStringLiteral("&Button Name"));
    // The Edit menu's clipboard commands work in the text views only.
    for (QAction *item : {m_menu.copyItem, m_menu.pasteItem, m_menu.cutItem, m_menu.selectAllItem})
        item->setEnabled(false);

    QMenu *window = DesignedControls::addMenu(menuBar(), Names::windowMenu, QStringLiteral("&Window"));
    m_menu.storyItem = action(window, Names::storyItem, QStringLiteral("&News Story"));
    m_menu.graphItem = action(window, Names::graphItem, QStringLiteral("&Projection graph"));
    m_menu.blackboardItem = action(window, Names::blackboardItem, QStringLiteral("&Blackboard"));
    m_menu.chartItem = action(window, Names::chartItem, QStringLiteral("&Confidence Ratings"));
    m_menu.chartItem->setCheckable(true);
    panel.chartItem = m_menu.chartItem;

    // sectionNames starts with section 2 at index 0, so entry 6 is the caption of section 8.
    m_menu.todoItem = menuBar()->addAction(QString::fromLatin1(DefaultTexts::sectionNames[6]));
    m_menu.todoItem->setObjectName(QString::fromLatin1(Names::todoItem));
    AccessibleNames::announceCaptionChanges(m_menu.todoItem);
    m_menu.helpItem = menuBar()->addAction(QStringLiteral("&Help"));
    m_menu.helpItem->setObjectName(QString::fromLatin1(Names::helpItem));
    MenuBarKey::add(*menuBar());
}

// Both box makers call this again, because Qt puts a new widget at the end of the tab chain
// wherever it stands on screen. Boxes are looked up by object name, so one that has not been made
// yet is simply skipped.
void MainWindow::orderTabs()
{
    // A text view's title box, text and confidence slider come before the controls every view
    // shares; the hidden ones of the other views are passed over.
    std::vector<QWidget *> viewControls;
    const auto addMade = [this, &viewControls](const char *name) {
        if (auto *made = findChild<QWidget *>(QString::fromLatin1(name)))
            viewControls.push_back(made);
    };
    addMade(Names::titleBox);
    for (const char *box : Names::sectionTextBoxes)
        addMade(box);
    addMade(Names::confidenceSlider);
    ReadingOrder::apply(*this, viewControls);
}

void MainWindow::addShortcuts()
{
    // Beside the access keys; the text boxes keep their own editing keys.
    const std::pair<QAction *, QKeySequence> shortcuts[] = {
        {m_menu.newItem, QKeySequence::New},
        {m_menu.openItem, QKeySequence::Open},
        {m_menu.saveItem, QKeySequence::Save},
        {m_menu.printItem, QKeySequence::Print},
        {m_menu.exitItem, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {m_menu.findItem, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {m_menu.findNextItem, QKeySequence(Qt::Key_F3)},
        {m_menu.helpItem, QKeySequence(Qt::Key_F1)},
    };
    // Each item gets a single key sequence: a QKeySequence made from a standard key holds only the
    // platform's first binding, and is empty where the platform has none. Save As, below, takes
    // the whole list of bindings instead.
    for (const auto &[item, keys] : shortcuts)
        item->setShortcut(keys);
    // The desktop's own Save As keys; where it names none (Qt's generic and offscreen desktops),
    // the Ctrl+Shift+S that the others use.
    const QList<QKeySequence> saveAs = QKeySequence::keyBindings(QKeySequence::SaveAs);
    m_menu.saveAsItem->setShortcuts(
        saveAs.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)} : saveAs);
}

// section runs from 1 to 6; the name table is read at section - 1, the document record at section
// itself. The box is returned hidden, and the caller shows it. m_views must already be set, as the
// accessible name comes from it, so no box may be made while SectionViews is still being
// constructed.
LimitedTextBox *MainWindow::makeSectionTextBox(int section)
{
    // All six share the Idea view's place.
    auto *box =
        add<LimitedTextBox>(centralWidget(), Names::sectionTextBoxes[section - 1], {120, 3360, 9255, 2655});
    setDesignFont(box, 9.75);
    box->setMaxFileLength(sectionTextLimit);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->hide();
    // The rectangle above is in design units, so a box made after the window has been scaled must
    // be brought to the present scale on its own.
    WindowScaler::scaleControl(box, m_scaling, m_twipsPerPixel);
    // Where it would be had it been made with the window: under the labels made after it.
    box->stackUnder(m_sectionNameLabel);
    WindowColours::colourTextBox(box, section, m_menu.textBoxColourItem->isChecked());
    box->setAccessibleName(m_views->sectionTitle(section));
    box->setClipboardActions(m_menu.cutItem, m_menu.copyItem, m_menu.pasteItem);
    box->setHistoryActions(m_menu.undoItem, m_menu.redoItem);

    // The box is filled before its signals are connected, so loading the document's text cannot
    // come back to the document as an edit.
    box->setFileText(m_state.document.record().sectiontext(section));

    connect(box, &LimitedTextBox::characterKeyPressed, this, &MainWindow::textKeyPressed);
    // Typing, and the box's own cut and paste, go into the document as they happen.
    connect(box, &LimitedTextBox::editedByUser, this,
            [this, box, section] { m_state.document.setSectionText(section, box->fileText()); });
    connect(box, &LimitedTextBox::wordChosen, this, [this, box] { textDoubleClicked(box); });
    orderTabs();
    return box;
}

// The title box belongs to the Idea view: openIdeaView shows it and returnToMainView hides it. It
// shares the undo and redo items but, unlike the section boxes, is not given the clipboard ones.
EightBitLineEdit *MainWindow::makeTitleBox()
{
    auto *box = add<EightBitLineEdit>(centralWidget(), Names::titleBox, {1080, 2880, 5175, 285});
    box->setTypingLimit(titleTypingLimit);
    box->setHistoryActions(m_menu.undoItem, m_menu.redoItem);
    box->setAccessibleName(QStringLiteral("Project title"));
    box->setFileText(m_state.document.record().projecttitle);
    box->hide();
    WindowScaler::scaleControl(box, m_scaling, m_twipsPerPixel);
    // Above the labels it overlaps, as a text box is in the design: under m_sectionNameLabel the start of the
    // title was hidden behind the label's background.
    box->raise();
    // QLineEdit emits textEdited for the user's edits and not for setText, so a title set by the
    // program does not travel back to the document this way.
    connect(box, &QLineEdit::textEdited, this,
            [this, box] { m_state.document.setProjectTitle(box->fileText()); });
    orderTabs();
    return box;
}
