#pragma once

#include "session/DocumentModel.h"
#include "session/SessionWindow.h"
#include "session/Typist.h"

#include <QString>

#include <chrono>
#include <map>
#include <memory>

class ActionLog;
class RandomSource;

// What every kind of action works on: the random choices, the log, the window the user drives
// and the model of the document that window should hold.
struct SessionContext
{
    SessionContext(RandomSource &randomSource, ActionLog &actionLog, const QString &sessionFolder)
        : random(randomSource), log(actionLog), folder(sessionFolder), typist(randomSource, actionLog),
          window(std::make_unique<SessionWindow>())
    {
    }

    // A new file in the session's folder, for the save dialog.
    QString newFileName(const QString &kind) const;

    MainWindow &main() { return window->window; }
    ProgramState &state() { return window->state; }
    FakeDialogs &dialogs() { return window->fake.dialogs; }

    RandomSource &random;
    ActionLog &log;
    const QString folder;
    Typist typist;
    DocumentModel model;
    std::unique_ptr<SessionWindow> window;
    // Every file saved so far, with the document it was last saved from.
    std::map<QString, DocumentModel> savedFiles;
    // Whether the program must be showing the document as changed: the user changed it since
    // it was last saved, opened or started anew, by an edit that marks it.
    bool mustBeMarkedChanged = false;
    // Set by an action whose change of the document need not mark it: New and Open (which start
    // afresh), and Undo and Redo (which may go back to where the document was saved).
    bool changeLeftUnmarked = false;
    // The clock of the document's history, which the session moves a second before each action.
    std::chrono::milliseconds now{0};
};
