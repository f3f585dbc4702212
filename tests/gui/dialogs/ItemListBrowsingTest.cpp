/*
 * Checks where the focus goes while the user browses the item list by keyboard and mouse. Each
 * test runs for sections 7 and 8 with six entries whose notes repeat their names, so the note box
 * tells which entry is shown. Keys that move the selection keep the focus in the list, while
 * Return, Tab or a click passes it to the note.
 */
#include "fakes/Controls.h"
#include "fakes/EditorCommands.h"
#include "fakes/FakePlatform.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The first letters all differ, so typing one letter points to a single entry.
const std::vector<std::string> names = {"apple", "banana", "cherry", "date", "elder", "fig"};

// Both item lists, People (section 7) and To Do (section 8), in the one editor.
class ItemListBrowsingTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ProjectRecord &record = state.document.record();
        // The record counts the lists from 0: section 7 is list 0 and section 8 is list 1.
        const int list = GetParam() - 7;
        for (std::size_t i = 0; i < names.size(); ++i) {
            record.itemname[list][i] = names[i];
            record.itemtext[list][i] = "note of " + names[i];
        }
        record.itemcount[list] = std::int16_t(names.size());
        // Built only after the record is filled, because the editor already shows its items when
        // it appears.
        editor = std::make_unique<ItemListEditor>(main, fake.platform, commands.forEditor(), GetParam());
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }

    QListWidget *list() const { return control<QListWidget>(*editor, "unsortedlist"); }
    LimitedTextBox *note() const { return control<LimitedTextBox>(*editor, "Text1"); }

    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    EditorCommands commands{main, fake.platform};
    std::unique_ptr<ItemListEditor> editor;
};

TEST_P(ItemListBrowsingTest, TheListKeysShowEachEntryAndKeepTheFocusInTheList)
{
    list()->setFocus();
    // The steps build on each other, starting at "apple": two Downs reach "cherry", Up returns to
    // "banana". Six entries fit in one page, so PageDown lands on the last and PageUp on the
    // first. Reordering the rows changes the expected notes.
    const std::pair<int, const char *> keys[] = {
        {Qt::Key_Down, "note of banana"},  {Qt::Key_Down, "note of cherry"},
        {Qt::Key_Up, "note of banana"},    {Qt::Key_End, "note of fig"},
        {Qt::Key_Home, "note of apple"},   {Qt::Key_PageDown, "note of fig"},
        {Qt::Key_PageUp, "note of apple"}, {Qt::Key_D, "note of date"},
    };
    for (const auto &[key, shown] : keys) {
        QTest::keyClick(list(), Qt::Key(key), Qt::NoModifier);
        EXPECT_TRUE(list()->hasFocus()) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(note()->toPlainText().toStdString(), shown) << QKeySequence(key).toString().toStdString();
    }
    // Typing goes on into the note once the user has gone there.
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_TRUE(note()->hasFocus());
    EXPECT_EQ(note()->toPlainText().toStdString(), "note of date");
    // Return has just moved the focus to the note, so it is put back for Tab to start from the
    // list.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Tab);
    EXPECT_TRUE(note()->hasFocus());
}

TEST_P(ItemListBrowsingTest, AClickOnAnEntryStillGoesToItsNote)
{
    list()->setFocus();
    // Index 2 is the third name, "cherry".
    const QRect third = list()->visualItemRect(list()->item(2));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    EXPECT_EQ(note()->toPlainText().toStdString(), "note of cherry");
    EXPECT_TRUE(note()->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Lists, ItemListBrowsingTest, ::testing::Values(7, 8),
                         [](const ::testing::TestParamInfo<int> &list) {
                             return std::string(list.param == 7 ? "People" : "ToDo");
                         });

} // namespace
