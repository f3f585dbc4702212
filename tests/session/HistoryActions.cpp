/*
 * Checks Undo and Redo against copies the session keeps itself. An action runs between
 * beforeAction and afterAction, which note the model and the record's bytes on both sides of it
 * and put them on m_done as one Step. Calling undo or redo moves a Step between m_done and
 * m_undone, presses the real keys and compares the record and the window with the kept copies. A
 * replaced document empties both stacks.
 */
#include "session/HistoryActions.h"

#include "session/ActionLog.h"
#include "session/GraphActions.h"
#include "session/ModelCheck.h"
#include "session/RandomSource.h"
#include "session/SessionContext.h"

#include <QApplication>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

int HistoryActions::historyIndex()
{
    return m_context.state().document.history().stack().index();
}

std::vector<unsigned char> HistoryActions::recordBytes()
{
    return m_context.state().document.record().toBytes();
}

void HistoryActions::beforeAction()
{
    m_inHistoryAction = false;
    m_replaced = false;
    m_context.now += 1s;
    Document &document = m_context.state().document;
    // The history reads the session's own time, so the second added above is what it sees pass
    // between actions, however fast the test runs.
    document.history().setClock([this] { return m_context.now; });
    m_replacement = QObject::connect(&document, &Document::documentReplaced, [this] { m_replaced = true; });
    m_indexBefore = historyIndex();
    m_current = {m_graph.documentAsHeld(), {}, recordBytes(), {}, 0};
}

void HistoryActions::afterAction()
{
    // Comes before the early returns, as beforeAction connects anew each time and old connections
    // would pile up.
    QObject::disconnect(m_replacement);
    if (m_inHistoryAction)
        return;
    if (m_replaced) {
        historyReplaced();
        return;
    }
    // One action may push several commands: an index going from 4 to 7 is a Step of three presses.
    // An unchanged index leaves nothing to undo, so no Step is kept.
    const int steps = historyIndex() - m_indexBefore;
    if (steps == 0)
        return;
    m_current.modelAfter = m_graph.documentAsHeld();
    m_current.recordAfter = recordBytes();
    m_current.presses = steps;
    m_done.push_back(m_current);
    // A new command drops whatever could still be redone, in QUndoStack as here.
    m_undone.clear();
}

void HistoryActions::historyReplaced()
{
    m_done.clear();
    m_undone.clear();
}

void HistoryActions::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    MainWindow &main = m_context.main();
    if (!main.isActiveWindow()) {
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main)) << "the main window did not become active";
    }
    QWidget *focused = QApplication::focusWidget();
    // A focus in another window, or none, sends the key to the main window itself.
    QWidget *target = focused && focused->window() == &main ? focused : &main;
    QTest::keyClick(target, key, modifiers);
}

void HistoryActions::expectRecord(const std::vector<unsigned char> &kept, const DocumentModel &model,
                                  const char *after)
{
    if (recordBytes() != kept) {
        ADD_FAILURE() << after << " the record is not the one the session kept";
        for (const std::string &difference :
             ModelCheck::recordDifferences(model, m_context.state().document.record()))
            ADD_FAILURE() << after << ": " << difference;
    }
    for (const std::string &difference : ModelCheck::windowDifferences(model, m_context.main()))
        ADD_FAILURE() << after << ", the window: " << difference;
    // Later actions build on the restored state, so the session's model has to go back or forward
    // with the document.
    m_context.model = model;
    // The flag follows the history, which may stand where the document was saved.
    m_context.mustBeMarkedChanged = false;
    m_context.changeLeftUnmarked = true;
}

void HistoryActions::undo()
{
    replay(m_done, m_undone, true);
}

void HistoryActions::redo()
{
    replay(m_undone, m_done, false);
}

void HistoryActions::replay(std::vector<Step> &from, std::vector<Step> &to, bool undoing)
{
    // Set even when nothing is replayed below, so that afterAction never records an undo or redo
    // as a Step of its own.
    m_inHistoryAction = true;
    // The open graph keeps the texts typed in it for its close box: the session leaves it alone.
    if (from.empty() || m_graph.isOpen())
        return;
    // A copy, because pop_back destroys the entry and the Step is still needed for the checks and
    // the other stack.
    const Step step = from.back();
    from.pop_back();
    m_context.log.add((undoing ? "Undo x" : "Redo x") + std::to_string(step.presses));
    for (int i = 0; i < step.presses; ++i) {
        // Redo by either of its two keys.
        if (undoing)
            press(Qt::Key_Z, Qt::ControlModifier);
        else if (m_context.random.chance(50))
            press(Qt::Key_Y, Qt::ControlModifier);
        else
            press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    if (undoing)
        expectRecord(step.recordBefore, step.modelBefore, "after Undo");
    else
        expectRecord(step.recordAfter, step.modelAfter, "after Redo");
    to.push_back(step);
}
