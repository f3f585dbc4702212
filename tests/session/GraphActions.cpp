/*
 * Plays a user at the projection graph: clicks and keys go to the real window while the same
 * changes are made to the model in m_context. A call of work opens the window or returns to it,
 * takes some random steps and leaves it. Bar heights reach the model with each click, but typed
 * texts wait in m_texts, also between calls while the window stays open, until keepTexts copies
 * them over. After the model has been replaced, documentReplaced must run, as it fills m_texts
 * from the new fields.
 */
#include "session/GraphActions.h"

#include "fakes/Controls.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "session/ActionLog.h"
#include "session/ModelCheck.h"
#include "session/RandomSource.h"
#include "session/SessionContext.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr int titleLimit = 40;
constexpr int axisLimit = 7;
constexpr int groupLimit = 10;
constexpr int legendLimit = 25;

// Goes up by two and stops at 100: 97 gives 99, and 99 counts as 98 so that it gives 100, not 101.
int stepUp(int value)
{
    return value >= 100 ? value : (value == 99 ? 98 : value) + 2;
}

// Goes down by two and stops at 0: 3 gives 1, and 1 counts as 2 so that it gives 0, not -1.
int stepDown(int value)
{
    return value <= 0 ? value : (value == 1 ? 2 : value) - 2;
}

} // namespace

bool GraphActions::isOpen() const
{
    // The QPointer turns null once the window is destroyed, so a graph that is gone counts as
    // closed.
    return m_graph && m_context.main().graphWindow() == m_graph;
}

DocumentModel GraphActions::documentAsHeld() const
{
    // The references in m_texts lead into m_context.model, not into this copy, so texts and fields
    // are paired by position: 0 is the title, 1 and 2 the vertlabel texts, 3 to 5 horizlabel, 6 to
    // 8 legendlabel. A new order in takeTextsFromDocument needs the same order here.
    DocumentModel held = m_context.model;
    if (!isOpen())
        return held;
    // In the order the texts were taken from the document.
    std::vector<std::string *> fields{&held.graphtitle};
    for (auto *labels :
         {&held.vertlabel[0], &held.vertlabel[1], &held.horizlabel[0], &held.horizlabel[1],
          &held.horizlabel[2], &held.legendlabel[0], &held.legendlabel[1], &held.legendlabel[2]})
        fields.push_back(labels);
    for (std::size_t i = 0; i < m_texts.size() && i < fields.size(); ++i)
        *fields[i] = m_texts[i].edited.text();
    return held;
}

void GraphActions::work()
{
    m_context.log.add("Projection graph");
    if (!isOpen())
        open();
    else
        control<QAction>(m_context.main(), "menuprojs")->trigger();
    if (!isOpen())
        return;
    if (!QTest::qWaitForWindowActive(m_graph))
        ADD_FAILURE() << "the projection graph did not become active";
    const int steps = m_context.random.between(1, 12);
    for (int i = 0; i < steps; ++i)
        step();
    leave();
}

void GraphActions::open()
{
    control<QAction>(m_context.main(), "menuprojs")->trigger();
    m_graph = m_context.main().graphWindow();
    if (!m_graph) {
        ADD_FAILURE() << "the projection graph did not open";
        return;
    }
    takeTextsFromDocument();
}

void GraphActions::documentReplaced()
{
    if (isOpen())
        takeTextsFromDocument();
}

void GraphActions::documentSaved()
{
    if (isOpen())
        keepTexts();
}

void GraphActions::keepTexts()
{
    for (GraphText &kept : m_texts)
        kept.field = kept.edited.text();
}

void GraphActions::takeTextsFromDocument()
{
    DocumentModel &model = m_context.model;
    const auto text = [](EightBitLineEdit *box, std::string &field, int limit) {
        return GraphText{box, field, EditedText(DocumentModel::withoutTrailingBlanks(field), limit)};
    };
    // Each entry holds a reference and cannot be assigned to, so the list is emptied and built
    // again.
    m_texts.clear();
    m_texts.push_back(text(control<EightBitLineEdit>(*m_graph, "Text2"), model.graphtitle, titleLimit));
    for (std::size_t i = 0; i < model.vertlabel.size(); ++i)
        m_texts.push_back(
            text(control<EightBitLineEdit>(*m_graph, "Textvert", i), model.vertlabel[i], axisLimit));
    for (std::size_t i = 0; i < model.horizlabel.size(); ++i)
        m_texts.push_back(
            text(control<EightBitLineEdit>(*m_graph, "Text1", i), model.horizlabel[i], groupLimit));
    for (std::size_t i = 0; i < model.legendlabel.size(); ++i)
        m_texts.push_back(
            text(control<EightBitLineEdit>(*m_graph, "graphlabel", i), model.legendlabel[i], legendLimit));
    for (const GraphText &shown : m_texts)
        ModelCheck::expectShown(shown.box->objectName().toStdString(), shown.box->fileText(),
                                shown.edited.text());
}

void GraphActions::step()
{
    // Coming back to the graph brings show mode; the editors need design mode.
    if (m_graph->isShowMode()) {
        m_context.log.add("  Design");
        control<QAction>(*m_graph, "menudesign")->trigger();
    }
    RandomSource &random = m_context.random;
    if (random.chance(40)) {
        GraphText &chosen = m_texts[std::size_t(random.below(int(m_texts.size())))];
        const std::string before = chosen.edited.text();
        m_context.typist.edit(*chosen.box, chosen.edited);
        // Not in the document before Exit or Save, but a change the user must be asked about.
        if (chosen.edited.text() != before)
            m_context.mustBeMarkedChanged = true;
        return;
    }
    const int bar = random.below(9);
    const bool up = random.chance(55);
    const int clicks = random.between(1, 8);
    QToolButton *arrow = control<SpinButton>(*m_graph, "Spin1", std::size_t(bar))
                             ->findChild<QToolButton *>(up ? "up" : "down");
    // A reference into the model, so each click counts there at once. Clicks past the end change
    // nothing: three up from 97 give 99, 100 and 100.
    int &height = m_context.model.barheight[std::size_t(bar)];
    for (int click = 0; click < clicks; ++click) {
        QTest::mouseClick(arrow, Qt::LeftButton);
        height = up ? stepUp(height) : stepDown(height);
    }
    m_context.log.add("  bar " + std::to_string(bar) + (up ? " up x" : " down x") + std::to_string(clicks));
}

void GraphActions::leave()
{
    const int choice = m_context.random.below(100);
    if (choice < 40) {
        m_context.log.add("  back to the main window, the graph left open");
        m_context.main().activateWindow();
        if (!QTest::qWaitForWindowActive(&m_context.main()))
            ADD_FAILURE() << "the main window did not become active again";
        return;
    }
    if (choice < 80) {
        m_context.log.add("  Exit");
        control<QAction>(*m_graph, "menuexit")->trigger();
        // Must come before m_texts is cleared below, or the typed texts would never reach the
        // model.
        keepTexts();
    } else {
        // The bars are in the document already; the texts typed since its last Exit or Save are
        // not kept.
        m_context.log.add("  close box");
        m_graph->close();
    }
    m_texts.clear();
    // Qt puts off deleteLater until control is back in the event loop; sending the event here
    // carries out a pending deletion now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
