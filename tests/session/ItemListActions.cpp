/*
 * Plays a user in the item-list editor of section 7 or 8 and makes the same changes to that
 * section's list in the model. Each editor that opens is handed to work, which checks the listed
 * names, takes random steps and closes the window, unless a step has already hidden it. The steps
 * share m_editor, m_section, m_current and m_storedText, which work sets up first. m_current
 * counts items from 1 and is 0 while none is shown; m_storedText is the shown item's text as the
 * editor last stored it, which may lag behind the model's.
 */
#include "session/ItemListActions.h"

#include "fakes/Controls.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/dialogs/ListTitleDialog.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"
#include "session/ActionLog.h"
#include "session/ClipboardActions.h"
#include "session/DialogClosing.h"
#include "session/EditedText.h"
#include "session/Keyboard.h"
#include "session/ModalWindows.h"
#include "session/ModelCheck.h"
#include "session/RandomSource.h"
#include "session/SessionContext.h"
#include "session/Sliders.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int itemTextLimit = 400;
constexpr int itemNameLimit = 20;
constexpr int sectionNameLimit = 11;

// Lower case, without blanks at its ends, at most twenty characters; empty when nothing is left.
std::string enteredName(const QString &answer)
{
    // Blanks go before the cut, so leading ones do not use up the twenty characters: two blanks
    // and a name of 26 letters leave the first 20 letters. Nothing is trimmed after the cut.
    return Keyboard::lowerCase(DocumentModel::withoutBlanksAtEnds(Keyboard::fileForm(answer)))
        .substr(0, itemNameLimit);
}

void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

void ItemListActions::openAndWork()
{
    const int section = m_context.random.chance(50) ? 7 : 8;
    m_context.log.add(section == 7 ? "click Command8" : "menutodo");
    bool first = true;
    // The first callable opens the window, the second works in each editor that appears. Only the
    // first editor must show the section chosen here; work asks every editor for its own section.
    ModalWindows::whileOpen<ItemListEditor>(
        [&] {
            if (section == 7)
                click(control<QPushButton>(m_context.main(), "Command8"));
            else
                control<QAction>(m_context.main(), "menutodo")->trigger();
        },
        [&](ItemListEditor &editor) {
            // Later ones show what a search in the first found.
            if (first) {
                EXPECT_EQ(editor.section(), section);
                first = false;
            }
            work(editor);
        });
}

void ItemListActions::work(ItemListEditor &editor)
{
    m_editor = &editor;
    m_section = editor.section();
    m_context.log.add("  in the item-list editor of section " + std::to_string(m_section));
    expectListShowsModel();
    // A hidden text box means that no item is shown. Rows count from 0 and items from 1, so row 2
    // is item 3, and a list without a current row, -1, also gives 0.
    m_current = control<LimitedTextBox>(editor, "Text1")->isHidden()
                    ? 0
                    : control<QListWidget>(editor, "unsortedlist")->currentRow() + 1;
    if (m_current != 0)
        shown(m_current);

    const int steps = m_context.random.between(1, 10);
    // Stops at the first failure, since further steps would build on a model that no longer
    // matches the editor and bury the cause.
    for (int step = 0; step < steps && !::testing::Test::HasFailure(); ++step) {
        const int choice = m_context.random.below(100);
        if (choice < 15)
            newItem();
        else if (choice < 30)
            chooseItem();
        else if (choice < 58)
            editText();
        else if (choice < 70)
            useClipboard();
        else if (choice < 77)
            deleteItem();
        else if (choice < 83)
            renameItem();
        else if (choice < 92)
            moveSlider();
        else if (choice < 96)
            retitle();
        else
            find();
        // The window is gone already, as after a search that closed it, so there is nothing left
        // to close.
        if (m_editor->isHidden())
            return;
    }
    close();
}

DocumentModel::ItemList &ItemListActions::list()
{
    return m_context.model.list(m_section);
}

DocumentModel::Item &ItemListActions::currentItem()
{
    // Needs an item to be shown: with m_current at 0 the index would wrap round to a huge number.
    // Callers check for 0 first.
    return list().items[std::size_t(m_current - 1)];
}

void ItemListActions::shown(int item)
{
    m_current = item;
    DocumentModel::Item &entry = currentItem();
    // The trimmed text also goes into the model, because the box shows the item without its
    // trailing blanks and later typing starts from there.
    entry.text = DocumentModel::withoutTrailingBlanks(entry.text);
    m_storedText = entry.text;
    ModelCheck::expectShown("item " + std::to_string(item) + " of section " + std::to_string(m_section),
                            control<LimitedTextBox>(*m_editor, "Text1")->fileText(), entry.text);
}

void ItemListActions::expectListShowsModel()
{
    // The names are joined in list order, so a wrong order fails as well as a wrong or missing
    // name. Only the places below the count take part; the model's names lose their trailing
    // blanks for the comparison.
    std::string shownNames;
    for (int row = 0; row < control<QListWidget>(*m_editor, "unsortedlist")->count(); ++row)
        shownNames += Keyboard::readable(ControlText::toFileText(
                          control<QListWidget>(*m_editor, "unsortedlist")->item(row)->text())) +
                      ' ';
    std::string names;
    for (int item = 0; item < list().count; ++item)
        names +=
            Keyboard::readable(DocumentModel::withoutTrailingBlanks(list().items[std::size_t(item)].name)) +
            ' ';
    if (shownNames != names)
        ADD_FAILURE() << "section " << m_section << " lists " << shownNames << "instead of " << names;
}

QString ItemListActions::itemNameAnswer()
{
    RandomSource &random = m_context.random;
    const int choice = random.below(100);
    if (choice < 8)
        return QString();
    if (choice < 12)
        return QStringLiteral("   ");
    // Choices 12 to 84 give names well within the limit of twenty, 85 to 99 names of about that
    // length or beyond, so that the cut in enteredName is put to use.
    QString name = Keyboard::randomName(random, choice < 85 ? random.between(1, 15) : random.between(18, 26));
    if (random.chance(15))
        name = QStringLiteral("  ") + name + QStringLiteral(" ");
    return name;
}

void ItemListActions::newItem()
{
    DocumentModel::ItemList &items = list();
    // With all twenty places taken the click must change nothing, so no answer is queued and the
    // model stays as it is.
    if (items.count == DocumentModel::itemsPerList) {
        m_context.log.add("  New on a full list");
        click(control<QPushButton>(*m_editor, "Command1"));
        return;
    }
    const QString answer = itemNameAnswer();
    m_context.log.add("  New " + Keyboard::readable(answer));
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    m_context.dialogs().inputAnswers.push_back(answer);
    click(control<QPushButton>(*m_editor, "Command1"));
    const std::string name = enteredName(answer);
    if (name.empty())
        return;
    // The count is also the index of the first free place: with three items the new one goes to
    // index 3, the count becomes 4 and item 4 is shown. Whatever an earlier deletion left in that
    // place is overwritten, name and text.
    items.items[std::size_t(items.count)] = {name, std::string()};
    ++items.count;
    shown(items.count);
}

void ItemListActions::chooseItem()
{
    QListWidget *entries = control<QListWidget>(*m_editor, "unsortedlist");
    if (entries->count() == 0)
        return;
    const int row = m_context.random.below(entries->count());
    QListWidgetItem *entry = entries->item(row);
    // Has to be read before the click, which selects the entry.
    const bool alreadyChosen = entry->isSelected();
    m_context.log.add("  choose item " + std::to_string(row + 1));
    // An entry scrolled out of view has its centre outside the viewport, and the click would miss
    // it.
    entries->scrollToItem(entry);
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualItemRect(entry).center());
    // Choosing the selected entry again loads nothing. Calling shown regardless would trim the
    // model's text and lose trailing blanks that are still in the box.
    if (!alreadyChosen)
        shown(row + 1);
}

void ItemListActions::editText()
{
    if (m_current == 0)
        return;
    EditedText text(currentItem().text, itemTextLimit);
    m_context.typist.edit(*control<LimitedTextBox>(*m_editor, "Text1"), text);
    // The model takes the typed text at once, while m_storedText keeps the older one. The
    // difference matters when item 20 is deleted.
    currentItem().text = text.text();
}

void ItemListActions::useClipboard()
{
    if (m_current == 0)
        return;
    EditedText text(currentItem().text, itemTextLimit);
    // The actions are matched to EditMenu by position: select all, copy, cut, paste. Two of them
    // swapped would still compile.
    ClipboardActions::use(m_context, *control<LimitedTextBox>(*m_editor, "Text1"), text,
                          {control<QAction>(*m_editor, "menuall"), control<QAction>(*m_editor, "menucopy"),
                           control<QAction>(*m_editor, "menucut"), control<QAction>(*m_editor, "menupaste")});
    currentItem().text = text.text();
}

void ItemListActions::deleteItem()
{
    if (m_current == 0) {
        m_context.log.add("  Delete with no item shown");
        click(control<QPushButton>(*m_editor, "Command2"));
        return;
    }
    const int choice = m_context.random.below(100);
    const MessageAnswer answer = choice < 60   ? MessageAnswer::Yes
                                 : choice < 80 ? MessageAnswer::No
                                               : MessageAnswer::Cancel;
    m_context.log.add(std::string("  Delete item ") + std::to_string(m_current) +
                      (answer == MessageAnswer::Yes  ? ", Yes"
                       : answer == MessageAnswer::No ? ", No"
                                                     : ", Cancel"));
    // Pushed before the click for the same reason as a name in newItem.
    m_context.dialogs().messageAnswers.push_back(answer);
    click(control<QPushButton>(*m_editor, "Command2"));
    if (answer != MessageAnswer::Yes)
        return;
    DocumentModel::ItemList &items = list();
    // Moves every later place down by one, also those above the count, since comparing two lists
    // looks at all twenty. Deleting item 3 puts place 4 into 3 and so on up to 20 into 19; place
    // 20 keeps its content, so 19 and 20 end up alike.
    for (int item = m_current; item < DocumentModel::itemsPerList; ++item)
        items.items[std::size_t(item - 1)] = items.items[std::size_t(item)];
    // Nothing moves into the last place; deleting the item there leaves it as last stored.
    if (m_current == DocumentModel::itemsPerList)
        items.items.back().text = m_storedText;
    --items.count;
    // No item is shown after a deletion, so the steps that need one do nothing to the model until
    // an item is chosen or added.
    m_current = 0;
}

void ItemListActions::renameItem()
{
    // A hidden button cannot be clicked by a user, so the step is passed over.
    if (control<QPushButton>(*m_editor, "Command4")->isHidden())
        return;
    if (m_current == 0) {
        m_context.log.add("  Rename Item with no item shown");
        click(control<QPushButton>(*m_editor, "Command4"));
        return;
    }
    const QString answer = itemNameAnswer();
    m_context.log.add("  Rename Item " + Keyboard::readable(answer));
    m_context.dialogs().inputAnswers.push_back(answer);
    click(control<QPushButton>(*m_editor, "Command4"));
    // Renaming stores the shown text, even when the answer leaves no name and the old one stays.
    m_storedText = currentItem().text;
    const std::string name = enteredName(answer);
    if (!name.empty())
        currentItem().name = name;
}

void ItemListActions::moveSlider()
{
    // The expected position is the confidence of the editor's own section, so section 7 uses index
    // 6 of the model's confidences.
    Sliders::move(m_context.random, m_context.log, *control<QScrollBar>(*m_editor, "HScroll1"),
                  m_context.model.confidence(m_section));
}

void ItemListActions::retitle()
{
    m_context.log.add("  Title");
    const auto inside = [&](ListTitleDialog &form) {
        EditedText name(DocumentModel::withoutTrailingBlanks(m_context.model.sectionName(m_section)),
                        sectionNameLimit);
        // It opens with the whole name selected.
        name.select(0, name.characterCount());
        ModelCheck::expectShown("the title window", control<EightBitLineEdit>(form, "Text1")->fileText(),
                                name.text());
        m_context.typist.editAsOpened(*control<EightBitLineEdit>(form, "Text1"), name);
        const bool confirmed = DialogClosing::close(m_context, form,
                                                    {control<QPushButton>(form, "Command1"),
                                                     control<EightBitLineEdit>(form, "Text1"),
                                                     control<QPushButton>(form, "Command2"), nullptr});
        // Blanks alone do not count as a name and leave the old one. Otherwise the text is kept as
        // typed, with any blanks at its ends, as the trimmed copy serves only for the test.
        if (confirmed && !DocumentModel::withoutBlanksAtEnds(name.text()).empty())
            m_context.model.sectionName(m_section) = name.text();
    };
    ModalWindows::whileOpen<ListTitleDialog>([&] { control<QAction>(*m_editor, "menureplace")->trigger(); },
                                             inside);
}

void ItemListActions::find()
{
    // Searching reads the stored notes, so the editor stores the shown one first.
    if (m_current != 0)
        m_storedText = currentItem().text;
    if (m_context.random.chance(60)) {
        // One to three characters are more likely to occur in some item than a longer text.
        const QString answer = Keyboard::randomName(m_context.random, m_context.random.between(1, 3));
        m_context.log.add("  Find " + Keyboard::readable(answer));
        m_context.dialogs().inputAnswers.push_back(answer);
        control<QAction>(*m_editor, "menufind")->trigger();
    } else {
        m_context.log.add("  Find Next");
        control<QAction>(*m_editor, "menufindnext")->trigger();
    }
    if (m_editor->isHidden())
        m_context.log.add("  the editor closed to show the match");
}

void ItemListActions::close()
{
    // The model is left alone whichever way is taken: unlike the graph's close box, none of these
    // throws away what was typed.
    const int choice = m_context.random.below(100);
    if (choice < 40) {
        m_context.log.add("  Exit button");
        click(control<QPushButton>(*m_editor, "Command3"));
    } else if (choice < 60) {
        m_context.log.add("  Exit menu");
        control<QAction>(*m_editor, "menuexit")->trigger();
    } else if (choice < 80) {
        m_context.log.add("  close box");
        m_editor->close();
    } else {
        m_context.log.add("  Escape");
        Keyboard::press(m_editor, Qt::Key_Escape);
    }
}
