#include "core/document/ProjectRecord.h"
#include "fakes/EditorCommands.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"
#include "gui/widgets/SpinButton.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

// Every control the user edits writes its field into the document as it is edited: the controls
// are found by enumerating each window's children, each is edited as a user would, and the
// document is read back at once, before anything is saved. A control that maps to no field of the
// document fails, so a new control cannot keep its value to itself.

namespace {

using Field = std::function<std::string(const ProjectRecord &)>;

// What an edit of the control must reach: the field, and the text view that shows the control
// (0 for none).
struct Mapping
{
    Field field;
    int view = 0;
};

std::string number(int value)
{
    return std::to_string(value);
}

// The scroll bars of a text box or a list scroll its view; they edit nothing.
bool scrollsAView(const QWidget *widget)
{
    for (const QObject *up = widget->parent(); up; up = up->parent())
        if (qobject_cast<const QAbstractScrollArea *>(up))
            return true;
    return false;
}

bool isEditable(QWidget *widget)
{
    if (scrollsAView(widget))
        return false;
    return qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget) ||
           qobject_cast<QAbstractSlider *>(widget) || qobject_cast<SpinButton *>(widget);
}

// Edits the control as a user does; what it shows afterwards as the field holds it, or nothing
// for the arrows, which show no value of their own.
std::optional<std::string> edit(QWidget *control)
{
    if (auto *box = qobject_cast<LimitedTextBox *>(control)) {
        QTest::keyClicks(box, "Qz");
        return box->fileText();
    }
    if (auto *line = qobject_cast<EightBitLineEdit *>(control)) {
        line->end(false);
        QTest::keyClicks(line, "Qz");
        return line->fileText();
    }
    if (auto *slider = qobject_cast<QAbstractSlider *>(control)) {
        QTest::keyClick(slider, Qt::Key_PageDown);
        return number(slider->value());
    }
    qobject_cast<SpinButton *>(control)->downArrow()->click();
    return std::nullopt;
}

class OneStoreTest : public ::testing::Test
{
protected:
    // Edits every editable control of the window and expects its field to hold the edit at once.
    void expectEveryEditStored(QWidget &window, const std::map<QWidget *, Mapping> &fields)
    {
        int edited = 0;
        for (QWidget *control : window.findChildren<QWidget *>()) {
            if (!isEditable(control))
                continue;
            const auto mapping = fields.find(control);
            if (mapping == fields.end()) {
                ADD_FAILURE() << control->objectName().toStdString() << " maps to no field of the document";
                continue;
            }
            SCOPED_TRACE(control->objectName().toStdString());
            if (mapping->second.view != 0)
                main.showSectionText(mapping->second.view, 0, 0);
            const ProjectRecord &record = state.document.record();
            const std::string before = mapping->second.field(record);
            state.document.setChanged(false);
            const std::optional<std::string> shown = edit(control);
            EXPECT_NE(mapping->second.field(record), before) << "the edit did not reach the document";
            if (shown) {
                EXPECT_EQ(mapping->second.field(record), *shown);
            }
            EXPECT_TRUE(state.document.isChanged());
            if (main.isTextViewOpen())
                main.returnToMainView();
            ++edited;
        }
        EXPECT_EQ(edited, int(fields.size())) << "a control of the table was not found among the children";
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
};

TEST_F(OneStoreTest, EveryEditOfTheMainWindowIsInTheDocumentAtOnce)
{
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    std::map<QWidget *, Mapping> fields;
    for (int section = 1; section <= 6; ++section)
        fields[main.sectionText(section)] = {
            [section](const ProjectRecord &r) { return r.sectiontext(section); }, section};
    fields[main.titleBox()] = {[](const ProjectRecord &r) { return r.projecttitle; }, 1};
    fields[main.ratingSlider()] = {[](const ProjectRecord &r) { return number(r.rating); }};
    fields[main.sectionSlider()] = {[](const ProjectRecord &r) { return number(r.confidence(3)); }, 3};
    expectEveryEditStored(main, fields);
}

TEST_F(OneStoreTest, EveryEditOfTheItemListEditorIsInTheDocumentAtOnce)
{
    ProjectRecord &record = state.document.record();
    record.itemcount[0] = 1;
    record.itemname[0][0] = "first";
    EditorCommands commands{main, fake.platform};
    ItemListEditor editor(main, fake.platform, commands.forEditor(), 7);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    ASSERT_TRUE(editor.noteBox()->isVisible());
    std::map<QWidget *, Mapping> fields;
    fields[editor.noteBox()] = {[](const ProjectRecord &r) { return r.itemtext[0][0]; }};
    fields[editor.confidenceSlider()] = {[](const ProjectRecord &r) { return number(r.confidence(7)); }};
    expectEveryEditStored(editor, fields);
}

TEST_F(OneStoreTest, EveryEditOfTheGraphIsInTheDocumentAtOnce)
{
    ProjectionGraphWindow &graph = main.showGraph();
    graph.designMode();
    std::map<QWidget *, Mapping> fields;
    const std::pair<DocumentField, int> texts[] = {{DocumentField::GraphTitle, 1},
                                                   {DocumentField::VerticalLabel, 2},
                                                   {DocumentField::GroupLabel, 3},
                                                   {DocumentField::LegendLabel, 3}};
    for (const auto &[field, count] : texts)
        for (int index = 0; index < count; ++index)
            fields[graph.textBox(field, index)] = {[field = field, index](const ProjectRecord &r) {
                return Document::graphText(r, field, index);
            }};
    for (int bar = 0; bar < 9; ++bar)
        fields[graph.barArrows(bar)] = {
            [bar](const ProjectRecord &r) { return number(r.barheight[std::size_t(bar)]); }};
    expectEveryEditStored(graph, fields);
}

} // namespace
