/*
 * Runs the session one weighted random action at a time and checks the dialogs and the changed
 * mark after each. performOne puts the action between the history's two calls, then compares the
 * model with its earlier copy to learn whether the document must be marked changed. saveAndReopen
 * saves, opens the file in a second window, compares record and window with the model and goes on
 * in one of the two windows. The model and the mustBeMarkedChanged flag are shared through the
 * context.
 */
#include "session/SessionActions.h"

#include "core/document/DefaultTexts.h"
#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "session/ActionLog.h"
#include "session/ModelCheck.h"
#include "session/RandomSource.h"
#include "session/SessionContext.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void expectNoDifferences(const std::vector<std::string> &differences, const char *where)
{
    for (const std::string &difference : differences)
        ADD_FAILURE() << where << ": " << difference;
}

} // namespace

// The choices hold this object's address and a reference to its m_mainWindow, so in a copied or
// moved object they would still act on the original's parts.
SessionActions::SessionActions(SessionContext &context)
    : m_context(context), m_itemLists(context), m_graph(context), m_mainWindow(context, m_itemLists, m_graph),
      m_nameWindows(context), m_history(context, m_graph)
{
    MainWindowActions &main = m_mainWindow;
    // Mostly writing; New seldom, so that the document grows to its limits between two.
    m_choices = {
        {100, [&main] { main.editSectionText(); }},
        {35, [&main] { main.useClipboard(); }},
        {30, [&main] { main.switchView(); }},
        {20, [&main] { main.editTitle(); }},
        {20, [&main] { main.moveSectionSlider(); }},
        {12, [&main] { main.moveRatingSlider(); }},
        {8, [&main] { main.chooseColour(); }},
        {8, [&main] { main.enterCompany(); }},
        {12, [&main] { main.findFirst(); }},
        {8, [&main] { main.findNext(); }},
        {1, [&main] { main.newDocument(); }},
        {2, [&main] { main.openSavedFile(); }},
        {36, [this] { m_itemLists.openAndWork(); }},
        {12, [this] { m_nameWindows.renameButton(); }},
        {8, [this] { m_nameWindows.editReview(); }},
        {8, [this] { m_nameWindows.editOwnerName(); }},
        {12, [this] { m_graph.work(); }},
        {25, [this] { m_history.undo(); }},
        {12, [this] { m_history.redo(); }},
    };
    // The weights add up to 369, so writing in a section comes up in about 27 of 100 actions and
    // New in about 8 of 3000. Because the sum is taken from the table, a weight can be changed
    // there alone.
    for (const Choice &choice : m_choices)
        m_totalWeight += choice.weight;
}

void SessionActions::performOne()
{
    const DocumentModel before = m_context.model;
    const std::size_t messagesBefore = m_context.dialogs().messages.size();
    m_context.changeLeftUnmarked = false;

    m_history.beforeAction();
    int chosen = m_context.random.below(m_totalWeight);
    // Each entry passed over takes its weight off the draw: 140 becomes 40, then 5, which is below
    // 30 and switches the view.
    for (const Choice &choice : m_choices) {
        if (chosen < choice.weight) {
            choice.action();
            break;
        }
        chosen -= choice.weight;
    }
    m_history.afterAction();

    // The flag is only raised here and outlives the action, so the mark is still checked after
    // later actions that change nothing; saveAndReopen lowers it. An action that sets
    // changeLeftUnmarked does not raise it.
    if (!m_context.changeLeftUnmarked && !m_context.model.sameFileAs(before))
        m_context.mustBeMarkedChanged = true;
    checkAfterAction(messagesBefore);
}

void SessionActions::checkAfterAction(std::size_t messagesBefore)
{
    if (QWidget *left = QApplication::activeModalWidget()) {
        ADD_FAILURE() << left->objectName().toStdString() << " is still open";
        left->close();
    }
    FakeDialogs &dialogs = m_context.dialogs();
    // An answer still queued means that an expected question never came; left there, it could
    // answer a later one.
    if (!dialogs.inputAnswers.empty() || !dialogs.messageAnswers.empty() || !dialogs.saveAnswers.empty() ||
        !dialogs.openAnswers.empty())
        ADD_FAILURE() << "the program did not ask what the user was ready to answer";
    // Only messages from this action count, and only a Stop box with just an OK button is a
    // failure; in saveAndReopen any message is one.
    for (std::size_t i = messagesBefore; i < dialogs.messages.size(); ++i)
        if (dialogs.messages[i].icon == MessageIcon::Stop &&
            dialogs.messages[i].buttons == MessageButtons::Ok)
            ADD_FAILURE() << "the program reported \"" << dialogs.messages[i].text.toStdString() << '"';
    const ProgramState &state = m_context.state();
    if (m_context.mustBeMarkedChanged && !state.document.isChanged())
        ADD_FAILURE() << "the document was changed but is not marked changed: closing the program now "
                         "would lose the changes without asking";
}

void SessionActions::saveAndReopen()
{
    FakeDialogs &dialogs = m_context.dialogs();
    const std::size_t messages = dialogs.messages.size();
    // The name must be queued before the action is triggered, because Save asks for it while
    // trigger runs.
    if (m_context.state().document.fileName() == DefaultTexts::untitled)
        dialogs.saveAnswers.push_back(m_context.newFileName(QStringLiteral("session")));
    m_context.log.add("Save");
    m_graph.documentSaved();
    control<QAction>(m_context.main(), "menusave")->trigger();
    EXPECT_TRUE(dialogs.saveAnswers.empty()) << "Save did not ask for a name";
    for (std::size_t i = messages; i < dialogs.messages.size(); ++i)
        ADD_FAILURE() << "Save reported \"" << dialogs.messages[i].text.toStdString() << '"';
    EXPECT_FALSE(m_context.state().document.isChanged());
    const QString path = QString::fromStdString(m_context.state().document.fileName());
    EXPECT_EQ(QFileInfo(path).size(), ProjectRecord::fileSize) << path.toStdString();
    m_context.savedFiles[path] = m_context.model;
    m_context.mustBeMarkedChanged = false;

    // The second window has dialogs of its own, so its Open answer and messages stay apart from
    // the first window's.
    auto reopened = std::make_unique<SessionWindow>();
    reopened->fake.dialogs.openAnswers.push_back(path);
    control<QAction>(reopened->window, "MENUOPEN")->trigger();
    for (const FakeDialogs::Message &message : reopened->fake.dialogs.messages)
        ADD_FAILURE() << "Open reported \"" << message.text.toStdString() << '"';
    EXPECT_FALSE(reopened->state.document.isChanged());
    expectNoDifferences(ModelCheck::recordDifferences(m_context.model, reopened->state.document.record()),
                        "the file");
    expectNoDifferences(ModelCheck::windowDifferences(m_context.model, reopened->window),
                        "the reopened window");
    // Nothing that opening and saving does by itself may change a byte.
    const QByteArray written = contents(path);
    control<QAction>(reopened->window, "menusave")->trigger();
    EXPECT_TRUE(contents(path) == written)
        << "saving the reopened document, unchanged, changed " << path.toStdString();

    if (m_context.random.chance(50)) {
        // The first window goes, and its graph window with it.
        m_context.log.add("go on in the reopened window");
        m_context.window = std::move(reopened);
        m_history.historyReplaced();
        // The window now in use holds what was read from the file, so the model takes that form
        // too; when the first window stays, the model is left as it was.
        m_context.model = m_context.model.asRead();
        return;
    }
    reopened.reset();
    // The program has one graph window for its one main window, and any Open fills it: the
    // second main window of this test has just filled the first one's graph from its document.
    m_graph.documentReplaced();
    // The second window may have taken the activation, so the first must be active again before
    // the next action works in it.
    m_context.main().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_context.main()));
}
