#pragma once

#include "fakes/EditorCommands.h"
#include "fakes/FakePlatform.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"

#include <QString>
#include <QWidget>

#include <memory>

// The program's windows on the real desktop for a screen reader in another process to read: the
// main window, and one other window at a time, changed by the commands the listener sends, each a
// line; the answer is a line too ("ok", or what was asked).
class ShownWindows
{
public:
    ShownWindows();
    ~ShownWindows();

    QString run(const QString &command);

private:
    QString open(const QString &window);
    void closeOther();
    QString showSection(int section);
    QString rename(int section, const QString &name);
    QString renameList(int section, const QString &name);
    QString retitleEditor(const QString &name);
    QString setCompany(const QString &name);
    QString setOwner(const QString &name);
    QString setReview(const QString &review);
    QString graphMode(const QString &mode);
    QString bar(int bar) const;
    QString captions() const;

    ProgramState m_state;
    FakePlatform m_fake;
    MainWindow m_main{m_state, m_fake.platform};
    EditorCommands m_commands{m_main, m_fake.platform};
    std::unique_ptr<QWidget> m_other;
    std::unique_ptr<QWidget> m_otherOwner;
};
