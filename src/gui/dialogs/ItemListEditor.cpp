#include "gui/dialogs/ItemListEditor.h"

#include "gui/dialogs/ItemListEditorNames.h"

#include "core/colours/Palette.h"
#include "core/document/FieldText.h"
#include "core/document/ShownDocument.h"
#include "core/lists/ItemList.h"
#include "core/sections/Sections.h"
#include "gui/dialogs/ListTitleDialog.h"
#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/texttools/ClipboardCommands.h"
#include "gui/texttools/DoubleClickCommand.h"
#include "gui/texttools/SearchCommands.h"
#include "gui/widgets/BrowsingList.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/FocusRing.h"
#include "gui/widgets/HistoryKeys.h"
#include "gui/widgets/LimitedTextBox.h"
#include "gui/widgets/MenuBarKey.h"
#include "gui/widgets/ReadingOrder.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/WindowColours.h"
#include "gui/widgets/WindowScaler.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace DesignedControls;
namespace Names = ItemListEditorNames;

namespace {

constexpr int itemTextLimit = ProjectRecord::itemTextWidth;
// Section 7 is edited on cyan, section 8 on light grey.
constexpr int peopleColour = 3;
constexpr int todoColour = 7;

// Item names are kept lower case.
std::string enteredName(const QString &answer)
{
    // Lower-casing happens on the Qt text, before the conversion to file text, so accented letters
    // are lowered too. Callers take an empty result as "do nothing".
    return ItemList::enteredName(ControlText::toFileText(answer.toLower()));
}

} // namespace

ItemListEditor::ItemListEditor(MainWindowInterface &main, Platform &platform, TextCommands commands,
                               int section, QWidget *parent, Opening opening)
    : QDialog(parent), m_main(main), m_platform(platform), m_commands(commands), m_state(main.state())
{
    setObjectName(Names::window);
    WindowScaler::design(this, QRect(0, 0, 9525, 6480), 8.25);
    auto *bar = new QMenuBar(this);
    MenuBarKey::add(*bar);
    bar->setObjectName(QStringLiteral("menubar"));
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(bar);
    layout->addWidget(client);

    createControls(client);
    createMenus(bar);
    m_noteBox->setClipboardActions(m_cutItem, m_copyItem, m_pasteItem);
    connectControls();
    ReadingOrder::apply(*this);
    FocusRing::follow(*this);
    // The note box follows the list whose entry it shows.
    QWidget::setTabOrder(m_itemList, m_noteBox);
    // The title window renames it while it is open.
    AccessibleNames::announceTitleChanges(this);
    load(section, opening);
}

// Everything an opening does to the window, so that one kept between openings opens as a
// freshly built one would: nothing of the last opening's list, item, caption or focus is left.
void ItemListEditor::load(int section, Opening opening)
{
    m_section = section == 7 ? 7 : 8;
    m_atMatch = opening == Opening::AtMatch;
    m_current = 0;
    m_initialised = false;
    m_activatedOnShow = false;
    // Emptied as a first display fills it, which resets no search.
    m_firstDisplay = true;
    m_noteBox->setFileText({});
    m_firstDisplay = false;
    m_itemList->clear();
    for (QWidget *hidden : std::initializer_list<QWidget *>{m_itemNameLabel, m_renameButton, m_noteBox})
        hidden->hide();
    for (QLabel *shown : {m_titleLabel, m_itemNameLabel, m_confidenceValue})
        shown->clear();
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    setClipboardItemsEnabled(false);
    WindowScaler::scale(this, WindowScaling(m_state.screenWidth, m_state.screenHeight),
                        m_platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, m_platform.screen.availableArea());
    setWindowState(Qt::WindowMaximized);

    WindowScaler::setTag(this, QString::fromStdString(Sections::key(m_section)));
    setWindowTitle(ControlText::toControlText(
        FieldText::removeAmpersands(m_main.shownDocument().sectionNames[m_section - 1])));
    nameSectionControls();
    applySectionColours();
    positionSlider();
}

void ItemListEditor::createControls(QWidget *client)
{
    m_titleLabel = addLabel(client, Names::titleLabel, {2640, 0, 6615, 735}, QString(), 30);
    addLabel(client, Names::chooseLabel, {360, 1080, 1695, 255}, QStringLiteral("Select an Item"));
    m_itemList = add<BrowsingList>(client, Names::itemList, {120, 1440, 2055, 4830}, 9.75);
    m_newButton = addButton(client, Names::newButton, {3840, 840, 975, 495}, QStringLiteral("&New"));
    m_deleteButton = addButton(client, Names::deleteButton, {4920, 840, 975, 495}, QStringLiteral("&Delete"));
    m_exitButton = addButton(client, Names::exitButton, {6000, 840, 975, 495}, QStringLiteral("E&xit"));
    // The Exit menu has the same access key; two owners of one key would make Qt fire neither.
    m_exitButton->setShortcut(QKeySequence());
    m_itemNameLabel = addLabel(client, Names::itemNameLabel, {4080, 1680, 2655, 375}, QString(), 12);
    m_itemNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_renameButton =
        addButton(client, Names::renameButton, {7080, 1680, 1455, 375}, QStringLiteral("&Rename Item"));
    m_noteBox = add<LimitedTextBox>(client, Names::noteBox, {2280, 2400, 7335, 3135});
    m_noteBox->setMaxFileLength(itemTextLimit);
    m_noteBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_noteBox->setAccessibleName(QStringLiteral("Item note"));
    QLabel *limits = addLabel(client, Names::limitsLabel, {3000, 5760, 4935, 255},
                              QStringLiteral("( You get 20 items. 400 characters text for each)"));
    limits->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addLabel(client, Names::confidenceCaption, {2880, 6120, 2055, 255},
             QStringLiteral("Confidence for section:"));
    m_confidenceValue = addLabel(client, Names::confidenceValue, {5040, 6120, 495, 255});
    m_confidenceSlider = add<Slider>(client, Names::confidenceSlider, {5880, 6120, 2055, 255});
}

void ItemListEditor::createMenus(QMenuBar *bar)
{
    const auto action = DesignedControls::addAction;
    m_exitItem = action(bar, Names::exitItem, QStringLiteral("E&xit"));
    QMenu *editMenu = DesignedControls::addMenu(bar, Names::editMenu, QStringLiteral("&Edit"));
    const HistoryKeys::Actions history = HistoryKeys::createActions(m_state.document.history().stack(), this);
    history.undo->setObjectName(QString::fromLatin1(Names::undoItem));
    history.redo->setObjectName(QString::fromLatin1(Names::redoItem));
    editMenu->addActions({history.undo, history.redo});
    editMenu->addSeparator();
    m_noteBox->setHistoryActions(history.undo, history.redo);
    m_findItem = action(editMenu, Names::findItem, QStringLiteral("&Find"));
    m_findNextItem = action(editMenu, Names::findNextItem, QStringLiteral("Find &Next"));
    // The keys the main window's Find first and Find Next have.
    m_findItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    m_findNextItem->setShortcut(QKeySequence(Qt::Key_F3));
    editMenu->addSeparator();
    m_selectAllItem = action(editMenu, Names::selectAllItem, QStringLiteral("Select &All"));
    m_copyItem = action(editMenu, Names::copyItem, QStringLiteral("&Copy"));
    m_pasteItem = action(editMenu, Names::pasteItem, QStringLiteral("&Paste"));
    m_cutItem = action(editMenu, Names::cutItem, QStringLiteral("Cu&t"));
    m_titleItem = action(bar, Names::titleItem, QStringLiteral("&Title"));
}

void ItemListEditor::connectControls()
{
    connect(m_itemList, &QListWidget::itemSelectionChanged, this, &ItemListEditor::entryChosen);
    connect(m_itemList, &BrowsingList::entered, this, [this] {
        if (!m_noteBox->isHidden())
            m_noteBox->setFocus();
    });
    connect(m_newButton, &QPushButton::clicked, this, &ItemListEditor::newItem);
    connect(m_deleteButton, &QPushButton::clicked, this, &ItemListEditor::deleteItem);
    connect(m_exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_renameButton, &QPushButton::clicked, this, &ItemListEditor::renameItem);
    // The note goes into the document as it is typed, so a save or a recovery copy has it.
    connect(m_noteBox, &LimitedTextBox::editedByUser, this, [this] {
        if (m_current != 0)
            m_state.document.setItemText(m_section, m_current, m_noteBox->fileText());
    });
    connect(m_noteBox, &QPlainTextEdit::textChanged, this, &ItemListEditor::itemTextChanged);
    connect(m_noteBox, &LimitedTextBox::wordChosen, this, &ItemListEditor::followDoubleClick);
    connect(&m_state.document, &Document::fieldChanged, this, &ItemListEditor::documentEdited);
    connect(m_findItem, &QAction::triggered, this, &ItemListEditor::findFirst);
    connect(m_findNextItem, &QAction::triggered, this, &ItemListEditor::findNext);
    connect(m_confidenceSlider, &QScrollBar::valueChanged, this, &ItemListEditor::sliderChanged);

    connect(m_exitItem, &QAction::triggered, this, &QWidget::close);
    m_commands.clipboard.connectEditItems(this, {m_selectAllItem, m_copyItem, m_cutItem, m_pasteItem},
                                          [this]() -> LimitedTextBox & { return *m_noteBox; });
    connect(m_titleItem, &QAction::triggered, this, &ItemListEditor::openTitleWindow);
}

void ItemListEditor::applySectionColours()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, WindowColours::colour(m_section == 7 ? peopleColour : todoColour));
    colours.setColor(QPalette::WindowText, WindowColours::colour(Palette::black));
    // The labels take these colours from the window.
    setPalette(colours);
    setAutoFillBackground(true);
}

void ItemListEditor::positionSlider()
{
    // Placing the document's value on the slider is no edit: one the slider cannot show stays
    // in the document as it was until the user moves the slider.
    const QSignalBlocker quiet(m_confidenceSlider);
    m_confidenceSlider->setValue(m_state.document.record().confidence(m_section));
}

bool ItemListEditor::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) {
        // The first activation was handled as the window was shown; only the caption may have
        // changed since.
        if (m_activatedOnShow) {
            m_activatedOnShow = false;
            showTitle();
        } else {
            activationHandling();
        }
    }
    return handled;
}

// The first activation is handled as the window is shown, before its first paint: the window
// then appears with its list and item at once instead of being painted a second time as the
// platform activates it, a frame later.
void ItemListEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_initialised)
        return;
    activationHandling();
    m_activatedOnShow = true;
}

// The list and the slider are read as the section's: "People items", "Confidence for People".
void ItemListEditor::nameSectionControls()
{
    m_itemList->setAccessibleName(windowTitle() + QStringLiteral(" items"));
    m_confidenceSlider->setAccessibleName(QStringLiteral("Confidence for ") + windowTitle());
}

// The title window may have renamed the section.
void ItemListEditor::showTitle()
{
    m_titleLabel->setText(windowTitle());
    nameSectionControls();
}

void ItemListEditor::activationHandling()
{
    showTitle();
    m_firstDisplay = true;
    if (m_initialised)
        return;
    m_initialised = true;
    fillList();
    m_confidenceValue->setText(QString::number(m_confidenceSlider->value()));
    const int first = m_atMatch && m_state.search.found ? m_state.search.item : 1;
    if (first >= 1 && first <= items().count())
        m_itemList->setCurrentRow(first - 1);
    m_atMatch = false;
}

// An undo or redo may change the list, its notes or its slider while the window is open.
void ItemListEditor::documentEdited(DocumentField field, int number)
{
    // A window kept closed between openings is loaded afresh at its next opening.
    if (number != m_section || !m_initialised || !isVisible())
        return;
    if (field == DocumentField::Confidence) {
        positionSlider();
        m_confidenceValue->setText(QString::number(m_confidenceSlider->value()));
    } else if (field == DocumentField::ItemList) {
        showList();
    }
}

void ItemListEditor::showList()
{
    const ItemList list = items();
    bool sameNames = m_itemList->count() == list.count();
    for (int item = 1; sameNames && item <= list.count(); ++item)
        sameNames = m_itemList->item(item - 1)->text() == ControlText::toControlField(list.name(item));
    if (!sameNames) {
        const QSignalBlocker quiet(m_itemList);
        fillList();
        if (m_current <= list.count())
            m_itemList->setCurrentRow(m_current - 1);
    }
    if (m_current > list.count()) {
        m_current = 0;
        hideItem();
    } else if (m_current != 0) {
        m_itemNameLabel->setText(ControlText::toControlField(list.name(m_current)));
        // The note is shown without the blanks the file pads it with, as choosing it shows it.
        const std::string note = FieldText::trimTrailingBlanks(list.text(m_current));
        if (FieldText::trimTrailingBlanks(m_noteBox->fileText()) != note)
            m_noteBox->setFileText(note);
    }
}

void ItemListEditor::hideItem()
{
    m_noteBox->hide();
    m_itemNameLabel->hide();
    if (items().count() == 0)
        m_renameButton->hide();
}

void ItemListEditor::fillList()
{
    m_itemList->clear();
    const ItemList list = items();
    for (int item = 1; item <= list.count(); ++item)
        m_itemList->addItem(ControlText::toControlField(list.name(item)));
}

void ItemListEditor::showItem(int item, bool focusNote)
{
    const ItemList list = items();
    m_noteBox->setFileText(FieldText::trimTrailingBlanks(list.text(item)));
    m_itemNameLabel->setText(ControlText::toControlField(list.name(item)));
    for (QWidget *editing : std::initializer_list<QWidget *>{m_noteBox, m_itemNameLabel, m_renameButton})
        editing->show();
    setClipboardItemsEnabled(true);
    // Setting the text has left the caret at the start; a search hit is selected instead.
    if (m_atMatch) {
        const int length = int(m_state.search.text.size());
        m_noteBox->selectFileRange(m_state.search.position - 1 - length, length);
    }
    if (focusNote)
        m_noteBox->setFocus();
}

// Choosing by mouse, by keyboard or by the program all select an entry; a focus that only
// moves the list's current row selects nothing and shows nothing. The list's own keys browse
// it: the entry is shown and the focus stays in the list for the next key.
void ItemListEditor::entryChosen()
{
    const QList<QListWidgetItem *> selected = m_itemList->selectedItems();
    if (selected.isEmpty())
        return;
    m_current = m_itemList->row(selected.front()) + 1;
    showItem(m_current, !m_itemList->isBrowsing());
}

void ItemListEditor::newItem()
{
    if (items().isFull()) {
        m_platform.dialogs.message(QStringLiteral("Full to 20 items"), MessageIcon::Exclamation,
                                   MessageButtons::Ok);
        return;
    }
    const std::string name = enteredName(m_platform.dialogs.input(QStringLiteral("ENTER NEW ITEM (20 chars)"),
                                                                  QStringLiteral("New Item"), QString()));
    if (name.empty())
        return;
    m_state.search.reset();
    const int item = m_state.document.appendItem(m_section, name);
    showList();
    m_itemList->setCurrentRow(item - 1);
}

void ItemListEditor::deleteItem()
{
    if (m_current == 0)
        return;
    const QString question =
        QStringLiteral("Delete this item? (") + m_itemNameLabel->text() + QStringLiteral(") ?");
    if (m_platform.dialogs.message(question, MessageIcon::Stop, MessageButtons::YesNoCancel) !=
        MessageAnswer::Yes) {
        m_noteBox->setFocus();
        return;
    }
    m_state.document.removeItem(m_section, m_current);
    m_state.search.reset();
    m_current = 0;
    fillList();
    hideItem();
}

void ItemListEditor::renameItem()
{
    if (m_current == 0) {
        m_platform.dialogs.message(QStringLiteral("No item current"), MessageIcon::Information,
                                   MessageButtons::Ok);
        return;
    }
    const std::string name = enteredName(m_platform.dialogs.input(
        QStringLiteral("Rename Section (20 chars)"), QStringLiteral("New Name"), m_itemNameLabel->text()));
    if (!name.empty()) {
        m_state.search.reset();
        m_state.document.setItemName(m_section, m_current, name);
        const QString caption = ControlText::toControlText(name);
        m_itemNameLabel->setText(caption);
        m_itemList->item(m_current - 1)->setText(caption);
    }
    m_noteBox->setFocus();
}

// The first text change after an activation only clears the flag; the next one resets the search.
// When a search has opened the window, that first change is the loading of the note, so the match
// is still known when showItem() goes on to select it.
void ItemListEditor::itemTextChanged()
{
    if (m_firstDisplay)
        m_firstDisplay = false;
    else
        m_state.search.reset();
}

void ItemListEditor::sliderChanged(int value)
{
    m_confidenceValue->setText(QString::number(value));
    m_state.document.setConfidence(m_section, static_cast<std::int16_t>(value));
}

void ItemListEditor::findFirst()
{
    if (m_commands.search.startSearch())
        findNext();
}

// The main window shows the match once this window has closed.
void ItemListEditor::findNext()
{
    if (m_commands.search.nextMatch() != SearchCommands::Step::Found)
        return;
    m_main.postRequest(Request::showMatch());
    close();
}

void ItemListEditor::followDoubleClick()
{
    DoubleClickCommand::run(m_main, m_platform, *m_noteBox, DoubleClickAction::Window::ItemListEditor,
                            {[this](const std::string &word) {
                                 if (m_commands.search.startSearch(word))
                                     findNext();
                             },
                             [this](const QString &path) {
                                 m_main.postRequest(Request::openFile(path.toStdString()));
                                 close();
                             }});
}

void ItemListEditor::setClipboardItemsEnabled(bool enabled)
{
    for (QAction *item : {m_copyItem, m_pasteItem, m_cutItem})
        item->setEnabled(enabled);
}

void ItemListEditor::openTitleWindow()
{
    ListTitleDialog title(*this, m_main, m_platform, this);
    title.exec();
    // m_titleLabel takes the new caption on activation, which must also happen where the platform
    // does not activate this window again by itself.
    activationHandling();
}

ItemList ItemListEditor::items() const
{
    // The ItemList is built anew over the live record on each call, and what is assigned through
    // its name() and text() lands in that record. Nothing is cached that a change of the record
    // could leave out of date.
    return ItemList(m_state.document.record(), m_section);
}
