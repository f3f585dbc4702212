#include "gui/dialogs/ItemListEditor.h"

#include "gui/app/DesignedControls.h"
#include "gui/app/ProgramState.h"
#include "gui/app/WindowScaler.h"
#include "gui/dialogs/ListTitleDialog.h"
#include "core/document/FieldText.h"
#include "gui/document/RecoveryKeeper.h"
#include "core/colours/Palette.h"
#include "core/sections/Sections.h"
#include "gui/mainwindow/WindowColours.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Dialogs.h"
#include "gui/widgets/LimitedTextBox.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/widgets/Slider.h"
#include "gui/texttools/ClipboardCommands.h"
#include "gui/texttools/DoubleClickCommand.h"
#include "gui/texttools/SearchCommands.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace DesignedControls;

namespace {

constexpr int itemTextLimit = ProjectRecord::itemTextWidth;
constexpr int itemNameLimit = ProjectRecord::itemNameWidth;
constexpr int itemLimit = ProjectRecord::itemsPerList;
// Section 7 is edited on cyan, section 8 on light grey.
constexpr int peopleColour = 3;
constexpr int todoColour = 7;

QString shown(const std::string &field)
{
    return ControlText::toControlText(FieldText::trimTrailingBlanks(field));
}

// Item names are kept lower case and without surrounding blanks; empty means "no name given".
std::string enteredName(const QString &answer)
{
    return FieldText::trimBlanks(ControlText::toFileText(answer.toLower())).substr(0, itemNameLimit);
}

} // namespace

ItemListEditor::ItemListEditor(MainWindow &main, Platform &platform, int section, QWidget *parent)
    : QDialog(parent), m_main(main), m_platform(platform), m_state(main.state())
{
    setObjectName(QStringLiteral("Form2"));
    WindowScaler::design(this, QRect(0, 0, 9525, 6480), 8.25);
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menubar"));
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(bar);
    layout->addWidget(client);

    createControls(client);
    createMenus(bar);
    connectControls();
    setClipboardItemsEnabled(false);
    WindowScaler::scale(this, WindowScaling(m_state.screenWidth, m_state.screenHeight),
                        m_platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, m_platform.screen.availableArea());
    setWindowState(Qt::WindowMaximized);

    WindowScaler::setTag(this, QString::fromStdString(Sections::key(section)));
    const QString name = section == 7 ? main.Command8->text() : main.menutodo->text();
    setWindowTitle(ControlText::toControlText(FieldText::removeAmpersands(ControlText::toFileText(name))));
    nameSectionControls();
    applySectionColours();
    positionSlider();
}

void ItemListEditor::createControls(QWidget *client)
{
    Label2 = addLabel(client, "Label2", {2640, 0, 6615, 735});
    setDesignFont(Label2, 30);
    Label4 = addLabel(client, "Label4", {360, 1080, 1695, 255}, QStringLiteral("Select an Item"));
    unsortedlist = add<QListWidget>(client, "unsortedlist", {120, 1440, 2055, 4830});
    setDesignFont(unsortedlist, 9.75);
    Command1 = addButton(client, "Command1", {3840, 840, 975, 495}, QStringLiteral("&New"));
    Command2 = addButton(client, "Command2", {4920, 840, 975, 495}, QStringLiteral("&Delete"));
    Command3 = addButton(client, "Command3", {6000, 840, 975, 495}, QStringLiteral("E&xit"));
    // The Exit menu has the same access key; two owners of one key would make Qt fire neither.
    Command3->setShortcut(QKeySequence());
    Label1 = addLabel(client, "Label1", {4080, 1680, 2655, 375});
    setDesignFont(Label1, 12);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Command4 = addButton(client, "Command4", {7080, 1680, 1455, 375}, QStringLiteral("&Rename Item"));
    Text1 = add<LimitedTextBox>(client, "Text1", {2280, 2400, 7335, 3135});
    Text1->setMaxFileLength(itemTextLimit);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setAccessibleName(QStringLiteral("Item note"));
    AccessibleNames::setEmptyCaptionName(Label1, QStringLiteral("Item name"));
    AccessibleNames::setEmptyCaptionName(Label2, QStringLiteral("Section title"));
    for (QWidget *hidden : std::initializer_list<QWidget *>{Label1, Command4, Text1})
        hidden->hide();
    Label3 = addLabel(client, "Label3", {3000, 5760, 4935, 255},
                        QStringLiteral("( You get 20 items. 400 characters text for each)"));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5 = addLabel(client, "Label5", {2880, 6120, 2055, 255}, QStringLiteral("Confidence for section:"));
    Label6 = addLabel(client, "Label6", {5040, 6120, 495, 255});
    AccessibleNames::setEmptyCaptionName(Label6, QStringLiteral("Confidence value"));
    HScroll1 = add<Slider>(client, "HScroll1", {5880, 6120, 2055, 255});
}

void ItemListEditor::createMenus(QMenuBar *bar)
{
    const auto action = DesignedControls::addAction;
    menuexit = action(bar, "menuexit", QStringLiteral("E&xit"));
    menuedit = bar->addMenu(QStringLiteral("&Edit"));
    menuedit->setObjectName(QStringLiteral("menuedit"));
    AccessibleNames::nameAfterTitle(menuedit);
    menufind = action(menuedit, "menufind", QStringLiteral("&Find"));
    menufindnext = action(menuedit, "menufindnext", QStringLiteral("Find &Next"));
    // The keys the main window's Find first and Find Next have.
    menufind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    menufindnext->setShortcut(QKeySequence(Qt::Key_F3));
    menuedit->addSeparator();
    menuall = action(menuedit, "menuall", QStringLiteral("Select &All"));
    menucopy = action(menuedit, "menucopy", QStringLiteral("&Copy"));
    menupaste = action(menuedit, "menupaste", QStringLiteral("&Paste"));
    menucut = action(menuedit, "menucut", QStringLiteral("Cu&t"));
    menureplace = action(bar, "menureplace", QStringLiteral("&Title"));
}

void ItemListEditor::connectControls()
{
    connect(unsortedlist, &QListWidget::itemSelectionChanged, this, &ItemListEditor::entryChosen);
    connect(Command1, &QPushButton::clicked, this, &ItemListEditor::newItem);
    connect(Command2, &QPushButton::clicked, this, &ItemListEditor::deleteItem);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, &ItemListEditor::renameItem);
    connect(Text1, &LimitedTextBox::characterKeyPressed, &m_main, &MainWindow::markChanged);
    connect(Text1, &LimitedTextBox::editedByUser, &m_main, &MainWindow::markChanged);
    connect(Text1, &QPlainTextEdit::textChanged, this, &ItemListEditor::itemTextChanged);
    connect(Text1, &LimitedTextBox::wordDoubleClicked, this, &ItemListEditor::followDoubleClick);
    connect(menufind, &QAction::triggered, this, &ItemListEditor::findFirst);
    connect(menufindnext, &QAction::triggered, this, &ItemListEditor::findNext);
    connect(HScroll1, &QScrollBar::valueChanged, this, &ItemListEditor::sliderChanged);

    connect(menuexit, &QAction::triggered, this, &QWidget::close);
    const std::pair<QAction *, void (ClipboardCommands::*)(LimitedTextBox &)> editing[] = {
        {menuall, &ClipboardCommands::selectAll},
        {menucopy, &ClipboardCommands::copy},
        {menucut, &ClipboardCommands::cut},
        {menupaste, &ClipboardCommands::paste},
    };
    for (const auto &[item, command] : editing)
        connect(item, &QAction::triggered, this,
                [this, command = command] {
                    (m_main.clipboardCommands().*command)(*Text1);
                    // Cut and Paste mark the document changed themselves.
                    m_main.recovery().documentChanged();
                });
    connect(menureplace, &QAction::triggered, this, &ItemListEditor::openTitleWindow);
}

void ItemListEditor::applySectionColours()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, WindowColours::colour(section() == 7 ? peopleColour : todoColour));
    colours.setColor(QPalette::WindowText, WindowColours::colour(Palette::black));
    // The labels take these colours from the window.
    setPalette(colours);
    setAutoFillBackground(true);
}

void ItemListEditor::positionSlider()
{
    m_state.loading = true;
    HScroll1->setValue(m_state.record.confidence(section()));
    m_state.loading = false;
}

int ItemListEditor::section() const
{
    return WindowScaler::tag(this) == QStringLiteral("seven") ? 7 : 8;
}

bool ItemListEditor::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        activationHandling();
    return handled;
}

// The list and the slider are read as the section's: "People items", "Confidence for People".
void ItemListEditor::nameSectionControls()
{
    unsortedlist->setAccessibleName(windowTitle() + QStringLiteral(" items"));
    HScroll1->setAccessibleName(QStringLiteral("Confidence for ") + windowTitle());
}

void ItemListEditor::activationHandling()
{
    Label2->setText(windowTitle());
    // The title window may have renamed the section.
    nameSectionControls();
    m_firstDisplay = true;
    if (m_initialised)
        return;
    m_initialised = true;
    fillList();
    Label6->setText(QString::number(HScroll1->value()));
    const int first = m_state.openedBySearch && m_state.search.found ? m_state.search.item : 1;
    if (first >= 1 && first <= itemCount())
        unsortedlist->setCurrentRow(first - 1);
    m_state.openedBySearch = false;
}

void ItemListEditor::fillList()
{
    unsortedlist->clear();
    for (int item = 1; item <= itemCount(); ++item)
        unsortedlist->addItem(shown(itemName(item)));
}

void ItemListEditor::showItem(int item)
{
    Text1->setFileText(FieldText::trimTrailingBlanks(itemText(item)));
    Label1->setText(shown(itemName(item)));
    for (QWidget *editing : std::initializer_list<QWidget *>{Text1, Label1, Command4})
        editing->show();
    setClipboardItemsEnabled(true);
    // Setting the text has left the caret at the start; a search hit is selected instead.
    if (m_state.openedBySearch) {
        const int length = int(m_state.search.text.size());
        Text1->selectFileRange(m_state.search.position - 1 - length, length);
    }
    Text1->setFocus();
}

void ItemListEditor::storeCurrentItem()
{
    if (m_current == 0 || Text1->isHidden())
        return;
    writeCurrentNote(m_state.record);
    itemName(m_current) = ControlText::toFileText(Label1->text());
}

void ItemListEditor::writeCurrentNote(ProjectRecord &record) const
{
    if (m_current != 0 && !Text1->isHidden())
        record.itemtext[listIndex()][m_current - 1] = Text1->fileText();
}

// Choosing by mouse, by keyboard or by the program all select an entry; a focus that only
// moves the list's current row selects nothing and shows nothing.
void ItemListEditor::entryChosen()
{
    const QList<QListWidgetItem *> selected = unsortedlist->selectedItems();
    if (selected.isEmpty())
        return;
    storeCurrentItem();
    m_current = unsortedlist->row(selected.front()) + 1;
    showItem(m_current);
}

void ItemListEditor::newItem()
{
    if (itemCount() == itemLimit) {
        m_platform.dialogs.message(QStringLiteral("Full to 20 items"), MessageIcon::Exclamation,
                                   MessageButtons::Ok);
        return;
    }
    const std::string name = enteredName(m_platform.dialogs.input(QStringLiteral("ENTER NEW ITEM (20 chars)"),
                                                                  QStringLiteral("New Item"), QString()));
    if (name.empty())
        return;
    m_state.search.reset();
    m_main.markChanged();
    const int item = itemCount() + 1;
    setItemCount(item);
    itemName(item) = name;
    itemText(item).clear();
    unsortedlist->addItem(shown(name));
    unsortedlist->setCurrentRow(item - 1);
}

void ItemListEditor::deleteItem()
{
    if (m_current == 0)
        return;
    m_main.markChanged();
    const QString question = QStringLiteral("Delete this item? (") + Label1->text() + QStringLiteral(") ?");
    if (m_platform.dialogs.message(question, MessageIcon::Stop, MessageButtons::YesNoCancel) !=
        MessageAnswer::Yes) {
        Text1->setFocus();
        return;
    }
    for (int item = m_current; item < itemLimit; ++item) {
        itemName(item) = itemName(item + 1);
        itemText(item) = itemText(item + 1);
    }
    setItemCount(itemCount() - 1);
    m_state.search.reset();
    m_current = 0;
    fillList();
    Text1->hide();
    Label1->hide();
    if (itemCount() == 0)
        Command4->hide();
}

void ItemListEditor::renameItem()
{
    if (m_current == 0) {
        m_platform.dialogs.message(QStringLiteral("No item current"), MessageIcon::Information,
                                   MessageButtons::Ok);
        return;
    }
    storeCurrentItem();
    const std::string name = enteredName(m_platform.dialogs.input(
        QStringLiteral("Rename Section (20 chars)"), QStringLiteral("New Name"), Label1->text()));
    if (!name.empty()) {
        m_state.search.reset();
        m_main.markChanged();
        const QString caption = ControlText::toControlText(name);
        Label1->setText(caption);
        unsortedlist->item(m_current - 1)->setText(caption);
        storeCurrentItem();
    }
    Text1->setFocus();
}

void ItemListEditor::itemTextChanged()
{
    if (m_firstDisplay)
        m_firstDisplay = false;
    else
        m_state.search.reset();
}

void ItemListEditor::sliderChanged(int value)
{
    Label6->setText(QString::number(value));
    // Positioning the slider would only store the value it shows, which may be a clamped one.
    if (m_state.loading)
        return;
    m_main.markChanged();
    m_main.storeConfidence(section(), value);
}

// Searching reads the stored notes, so every search command stores the shown item first.
void ItemListEditor::findFirst()
{
    storeCurrentItem();
    if (m_main.searchCommands().startSearch())
        findNext();
}

// The main window shows the match once this window has closed.
void ItemListEditor::findNext()
{
    storeCurrentItem();
    if (m_main.searchCommands().nextMatch() != SearchCommands::Step::Found)
        return;
    m_main.postRequest(QStringLiteral("findnext"));
    close();
}

void ItemListEditor::followDoubleClick()
{
    storeCurrentItem();
    DoubleClickCommand::run(m_main, m_platform, *Text1, DoubleClickAction::Window::ItemListEditor,
                            {[this] { findFirst(); },
                             [this] {
                                 m_main.postRequest(QStringLiteral("open"));
                                 close();
                             }});
}

void ItemListEditor::setClipboardItemsEnabled(bool enabled)
{
    for (QAction *item : {menucopy, menupaste, menucut})
        item->setEnabled(enabled);
}

void ItemListEditor::openTitleWindow()
{
    ListTitleDialog title(*this, m_main, m_platform, this);
    title.exec();
    // Label2 takes the new caption on activation, which must also happen where the platform
    // does not activate this window again by itself.
    activationHandling();
}

void ItemListEditor::done(int result)
{
    storeCurrentItem();
    // A value from a file that the slider cannot show stays as it was until the user moves it.
    const int stored = m_state.record.confidence(section());
    const int shown = std::clamp(stored, HScroll1->minimum(), HScroll1->maximum());
    if (stored == shown || HScroll1->value() != shown)
        m_main.storeConfidence(section(), HScroll1->value());
    QDialog::done(result);
}

int ItemListEditor::listIndex() const
{
    return section() - 7;
}

int ItemListEditor::itemCount() const
{
    return std::clamp<int>(m_state.record.itemcount[listIndex()], 0, itemLimit);
}

void ItemListEditor::setItemCount(int count)
{
    m_state.record.itemcount[listIndex()] = std::int16_t(count);
}

std::string &ItemListEditor::itemName(int item)
{
    return m_state.record.itemname[listIndex()][item - 1];
}

std::string &ItemListEditor::itemText(int item)
{
    return m_state.record.itemtext[listIndex()][item - 1];
}
