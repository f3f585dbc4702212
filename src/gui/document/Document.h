#pragma once

#include "core/document/DefaultTexts.h"
#include "core/document/ProjectRecord.h"
#include "gui/document/DocumentField.h"
#include "gui/document/DocumentHistory.h"
#include "gui/document/FieldSlot.h"
#include "gui/document/RecoveryKeeper.h"
#include "gui/platform/RecentlyUsedFiles.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

class Dialogs;
class DocumentWindow;
class History;
enum class MessageButtons;

// The project the windows work on: its record, the file it belongs to and whether it has unsaved
// changes, with the commands that replace, save and recover it. It reaches the main window only
// through DocumentWindow and tells every other window by its signals.
class Document : public QObject
{
    Q_OBJECT

public:
    // Open adds every file it accepts to the history.
    explicit Document(History &history);
    ~Document() override;

    const ProjectRecord &record() const { return m_record; }
    // The whole record, for one put together outside the windows (a test's setting); whoever
    // changes it this way shows it with documentReplaced. The windows edit through the setters.
    ProjectRecord &record() { return m_record; }
    // A full path, UTF-8; the untitled name until the document has a file.
    const std::string &fileName() const { return m_fileName; }
    void setFileName(const std::string &fileName) { m_fileName = fileName; }
    // Whether the history stands away from where the document was last saved or opened.
    bool isChanged() const;
    // The document as if saved (false) or as changed since (true), with the history kept.
    void setChanged(bool changed);
    DocumentHistory &history() { return m_history; }

    // What the windows edit, as the user edits it. Each is a step of the history (the document
    // is changed, and its recovery copy follows once the edits pause) and emits fieldChanged
    // once, unless the field holds the value already.
    void setProjectTitle(const std::string &title);
    void setCompany(const std::string &company);
    void setOwnerName(const std::string &name);
    void setReview(const std::string &review);
    void setRating(std::int16_t rating);
    // Always a step, even to the colour the document has.
    void setBackColour(std::int16_t colour);
    void setSectionText(int section, const std::string &text); // 1..6
    void setSectionName(int section, const std::string &name); // 2..8
    void setConfidence(int section, std::int16_t confidence);  // 1..8
    // The item lists of sections 7 and 8.
    void setItemText(int section, int item, const std::string &text);
    void setItemName(int section, int item, const std::string &name);
    // The new item's number; the list must not be full.
    int appendItem(int section, const std::string &name);
    void removeItem(int section, int item);
    // The projection graph: its title, and the vertical, group and legend labels by index.
    void setGraphText(DocumentField field, int index, const std::string &text);
    static const std::string &graphText(const ProjectRecord &record, DocumentField field, int index);
    void setBarHeight(int bar, std::int16_t height);

    // The history's undo and redo: the value a step puts back, shown as every edit is (a text of
    // sections 1 to 6 in its view, with the restored characters selected).
    const std::string &text(const FieldSlot &slot) const;
    void restoreText(const FieldSlot &slot, const std::string &text, int start, int length);
    void restoreNumber(const FieldSlot &slot, std::int16_t number);

    // The commands need the window that shows the document and the dialogs that ask the user;
    // a window attaches itself when it is made and detaches before it goes.
    void attach(DocumentWindow &window, Dialogs &dialogs);
    void detach(const DocumentWindow &window);
    void newDocument();
    void open();
    // Open for a file named from outside or handed over: the prompt and the checks, no dialog.
    void openFile(const QString &path);
    void saveFromMenu();
    // Always asks for a name, as an untitled Save does.
    void saveAsFromMenu();
    // Whether the main window may close; false only when the user asked to save and it failed.
    bool closeDocument();
    // Reads a file that passed its check and shows it as Open does, unchanged; nothing else of
    // Open (no prompt, no history). False when the file could not be read after all.
    bool load(const QString &path);
    // A file named from outside (argument, hand-over, drop) by the bytes of its name: false, with
    // the refusal shown, when they are not UTF-8, which no name the windows hold can be.
    bool acceptsOutsideName(const std::string &nameBytes);
    // At start-up: a copy of unsaved work left by a run that did not end cleanly is offered back.
    void offerRecovery();
    // A view switch: the recovery copy is brought up to date now rather than after the pause.
    void keepRecoveryCopy() { m_recovery.keepIfChanged(); }

signals:
    // New, Open or a recovery replaced the record: a window that shows part of it shows it anew.
    void documentReplaced();
    // One field was edited; number as DocumentField says.
    void fieldChanged(DocumentField field, int number);
    void changedChanged(bool changed);
    // The record has just been written to its file.
    void saved();

private:
    enum class Prompt { GoOn, Stop };
    // Asks for a name unless one is given.
    void openNamed(const std::optional<QString> &name);
    Prompt savePrompt(const QString &firstSentence, MessageButtons buttons);
    // Writes to the document's file, asking for a name when it has none or cannot be written.
    bool save();
    // Asks until a name could be written or the dialog is cancelled; false when nothing was saved.
    bool saveUnderChosenName(const QString &initialName);
    bool writeDocument(const QString &path);
    QString currentNameOrPattern() const;
    // Takes a record read or restored, and shows it.
    void replaceRecord(const ProjectRecord &record);
    template <typename Value> void setField(Value &field, const Value &value, const FieldSlot &slot);
    std::string &textAt(const FieldSlot &slot);
    std::int16_t &numberAt(const FieldSlot &slot);
    // An edit of the whole list (an item added or removed) as one step over the slots it changed.
    void recordListChange(int section, const ProjectRecord &before, const QString &subject);
    // After every step done, undone or redone: the copy follows, or goes back at the saved state.
    void followHistory();
    std::optional<QString> chooseOpenName();
    std::optional<QString> chooseSaveName(const QString &initialName);
    void showStop(const QString &text);
    void warnCannotCopy(const QString &reason);
    DocumentWindow &window() const;
    Dialogs &dialogs() const;

    History &m_fileHistory;
    ProjectRecord m_record;
    std::string m_fileName = DefaultTexts::untitled;
    DocumentHistory m_history{*this};
    DocumentWindow *m_window = nullptr;
    Dialogs *m_dialogs = nullptr;
    RecoveryKeeper m_recovery;
    // Every project opened or saved, for the desktop's Recent.
    RecentlyUsedFiles m_recentlyUsed;
};
