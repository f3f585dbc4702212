/*
 * Holds the project being edited as one ProjectRecord and ties it to undo, crash recovery and the
 * file on disk. Setters change the record, record the old and new values in the history under a
 * FieldSlot and emit fieldChanged; restoreText and restoreNumber use such a slot to put a value
 * back without recording it again. The undo stack's clean state decides whether the document
 * counts as changed, and with it the save prompts and the recovery copy. A window and its dialogs
 * must be attached before the file commands run.
 */
#include "gui/document/Document.h"

#include "core/document/FieldText.h"
#include "core/document/FileNames.h"
#include "core/history/History.h"
#include "core/lists/ItemList.h"
#include "gui/document/DocumentLog.h"
#include "gui/document/DocumentWindow.h"
#include "gui/document/ProjectFile.h"
#include "gui/document/RecoveryFile.h"
#include "gui/platform/Dialogs.h"

#include <QFileInfo>

namespace {

FileDialogSettings openSettings()
{
    return {QStringLiteral("*.KOV"), QStringLiteral("KOV"), QStringLiteral("Tallowby Open File"),
            QStringLiteral("KOV|*.kov"), false};
}

FileDialogSettings saveSettings()
{
    return {QStringLiteral("*.kov"), QStringLiteral("KOV"), QStringLiteral("Tallowby Save File"),
            QStringLiteral("KOV|*.kov"), true};
}

bool isBlankName(const QString &name)
{
    return name.trimmed().isEmpty();
}

// A dialog may hand back what the user typed to filter its list, the pre-filled "*.kov" too: the
// dialog shows again with that filter, and no file of that name is ever made or read.
bool isPattern(const QString &name)
{
    return FileNames::isNamePattern(name.toStdString());
}

// A graph text by its field and index, of a record that may be const.
template <typename Record> auto &graphField(Record &record, DocumentField field, int index)
{
    // The conversion turns a negative index into a huge one, which the checked at() refuses
    // instead of reading outside the labels.
    const auto at = std::size_t(index);
    // The returned reference is const when the record is, so one switch serves both graphText and
    // setGraphText. A field other than the three label kinds gives the graph title, and the index
    // is then ignored.
    switch (field) {
    case DocumentField::VerticalLabel:
        return record.vertlabel.at(at);
    case DocumentField::GroupLabel:
        return record.horizlabel.at(at);
    case DocumentField::LegendLabel:
        return record.legendlabel.at(at);
    default:
        return record.graphtitle;
    }
}

} // namespace

Document::Document(History &history) : m_fileHistory(history), m_recovery(*this)
{
    QUndoStack &steps = m_history.stack();
    connect(&steps, &QUndoStack::indexChanged, this, &Document::followHistory);
    connect(&steps, &QUndoStack::cleanChanged, this, [this](bool clean) { emit changedChanged(!clean); });
    connect(&m_recovery, &RecoveryKeeper::cannotCopy, this, &Document::warnCannotCopy);
}

// Where the system gives no reason, the folder is what could not be written.
void Document::warnCannotCopy(const QString &reason)
{
    // The recovery keeper can report trouble while no window is attached; the warning is then
    // dropped, as there is nowhere to show it.
    if (!m_dialogs)
        return;
    const QString why = reason.isEmpty()
                            ? QStringLiteral("the folder %1 cannot be written").arg(RecoveryFile::directory())
                            : reason;
    m_dialogs->message(QStringLiteral("Unsaved work cannot be copied aside: %1. Save to keep it.").arg(why),
                       MessageIcon::Exclamation, MessageButtons::Ok);
}

Document::~Document()
{
    // The history empties itself as it goes, which is no return to the saved state: the last
    // recovery copy stays, as after a crash.
    m_history.stack().disconnect(this);
}

bool Document::isChanged() const
{
    return !m_history.isClean();
}

void Document::setChanged(bool changed)
{
    // Both calls move the clean mark and leave the stack's index alone, so changedChanged may be
    // emitted but followHistory does not run. After resetClean no undo step leads back to a clean
    // state until the next setClean.
    QUndoStack &steps = m_history.stack();
    if (changed)
        steps.resetClean();
    else
        steps.setClean();
}

// Runs whenever the undo index moves, by a new edit, an undo or a redo. With the clean mark at
// index 3, an edit to index 4 reports a change to the recovery keeper, and undoing back to 3
// discards the copy, since the record matches the saved state again.
void Document::followHistory()
{
    if (isChanged())
        m_recovery.documentChanged();
    else
        m_recovery.discard();
}

void Document::attach(DocumentWindow &window, Dialogs &dialogs)
{
    m_window = &window;
    m_dialogs = &dialogs;
}

void Document::detach(const DocumentWindow &window)
{
    // A window that is no longer the attached one must not cut off the window that took its place.
    if (m_window != &window)
        return;
    m_window = nullptr;
    m_dialogs = nullptr;
    // Nothing is left to collect the controls from; the last copy stays, as after a crash.
    m_recovery.stop();
}

DocumentWindow &Document::window() const
{
    // The assertion is gone from release builds, so callers have to make sure of an attached
    // window; code that may run without one tests m_window itself.
    Q_ASSERT(m_window);
    return *m_window;
}

Dialogs &Document::dialogs() const
{
    Q_ASSERT(m_dialogs);
    return *m_dialogs;
}

// The common path of most setters. An equal value returns early, with no undo step and no signal.
// Otherwise the old value is copied before it is overwritten, and the signal comes last, so that a
// receiver finds both the record and the history up to date.
template <typename Value> void Document::setField(Value &field, const Value &value, const FieldSlot &slot)
{
    if (field == value)
        return;
    const Value before = field;
    field = value;
    m_history.recorded(slot, before, value);
    emit fieldChanged(slot.field, slot.number);
}

void Document::setProjectTitle(const std::string &title)
{
    setField(m_record.projecttitle, title, {DocumentField::ProjectTitle});
}

void Document::setCompany(const std::string &company)
{
    setField(m_record.company, company, {DocumentField::Company});
}

void Document::setOwnerName(const std::string &name)
{
    if (name == m_record.yourname)
        return;
    // The byline ends where the name's blanks begin: a name that only gains or loses trailing
    // blanks is the same name, and no change.
    if (FieldText::trimTrailingBlanks(name) != FieldText::trimTrailingBlanks(m_record.yourname)) {
        setField(m_record.yourname, name, {DocumentField::OwnerName});
        return;
    }
    // Reached when just the trailing blanks differ, as from "Ann" to "Ann  ": the bytes are stored
    // and announced, but no undo step is made and the document does not become changed.
    m_record.yourname = name;
    emit fieldChanged(DocumentField::OwnerName, 0);
}

void Document::setReview(const std::string &review)
{
    setField(m_record.review, review, {DocumentField::Review});
}

void Document::setRating(std::int16_t rating)
{
    setField(m_record.rating, rating, {DocumentField::Rating});
}

void Document::setBackColour(std::int16_t colour)
{
    // Goes round setField on purpose: choosing the colour already in use is still recorded and
    // announced.
    const std::int16_t before = m_record.backcolor;
    m_record.backcolor = colour;
    m_history.recordedAlways({DocumentField::BackColour}, before, colour);
    emit fieldChanged(DocumentField::BackColour, 0);
}

void Document::setSectionText(int section, const std::string &text)
{
    setField(m_record.sectiontext(section), text, {DocumentField::SectionText, section});
}

void Document::setSectionName(int section, const std::string &name)
{
    setField(m_record.sectionname(section), name, {DocumentField::SectionName, section});
}

void Document::setConfidence(int section, std::int16_t confidence)
{
    setField(m_record.confidence(section), confidence, {DocumentField::Confidence, section});
}

void Document::setItemText(int section, int item, const std::string &text)
{
    // The ItemList is a temporary over m_record, so text() has to return a reference into the
    // record itself; a reference to a copy would lose the edit.
    setField(ItemList(m_record, section).text(item), text, {DocumentField::ItemList, section, item});
}

void Document::setItemName(int section, int item, const std::string &name)
{
    // The last slot value, true, marks the item's name; without it the same section and item mean
    // the note text.
    setField(ItemList(m_record, section).name(item), name, {DocumentField::ItemList, section, item, true});
}

int Document::appendItem(int section, const std::string &name)
{
    // Adding an item may touch several parts of the list, so the whole record is copied first and
    // recordListChange works out afterwards what differs.
    const ProjectRecord before = m_record;
    const int item = ItemList(m_record, section).append(name);
    recordListChange(section, before, QStringLiteral("New Item"));
    emit fieldChanged(DocumentField::ItemList, section);
    return item;
}

void Document::removeItem(int section, int item)
{
    // Taken before the removal, since the removed name and note can be recovered for undo from
    // this copy alone.
    const ProjectRecord before = m_record;
    ItemList(m_record, section).remove(item);
    recordListChange(section, before, QStringLiteral("Delete Item"));
    emit fieldChanged(DocumentField::ItemList, section);
}

// Compares the section's list before and after a change and records each differing name, text and
// count between beginStep and endStep, so that they form one step under the given subject. The
// record must already hold the new list when this is called.
void Document::recordListChange(int section, const ProjectRecord &before, const QString &subject)
{
    m_history.beginStep(subject);
    ProjectRecord &after = m_record;
    // Sections 7 and 8 become list indexes 0 and 1; items, numbered from 1, are likewise reduced
    // by one below.
    const auto list = std::size_t(section - 7);
    // All the places are compared, not just those within the count, because a removal can alter
    // places after the removed item and one beyond the new count. If item 2 takes over what item 3
    // held, both places are recorded.
    for (int item = 1; item <= ProjectRecord::itemsPerList; ++item)
        for (const bool itemName : {true, false}) {
            const FieldSlot slot{DocumentField::ItemList, section, item, itemName};
            const std::string &was = itemName ? before.itemname[list][std::size_t(item - 1)]
                                              : before.itemtext[list][std::size_t(item - 1)];
            if (was != text(slot))
                m_history.recorded(slot, was, text(slot));
        }
    // A slot without an item number stands for the list's count, which is how numberAt reads it.
    if (before.itemcount[list] != after.itemcount[list])
        m_history.recorded({DocumentField::ItemList, section}, before.itemcount[list], after.itemcount[list]);
    m_history.endStep();
}

const std::string &Document::graphText(const ProjectRecord &record, DocumentField field, int index)
{
    return graphField(record, field, index);
}

void Document::setGraphText(DocumentField field, int index, const std::string &text)
{
    setField(graphField(m_record, field, index), text, {field, index});
}

void Document::setBarHeight(int bar, std::int16_t height)
{
    setField(m_record.barheight.at(std::size_t(bar)), height, {DocumentField::BarHeight, bar});
}

const std::string &Document::text(const FieldSlot &slot) const
{
    // textAt just selects a reference and writes nothing, so casting away const here changes
    // nothing, and the two share one switch.
    return const_cast<Document *>(this)->textAt(slot);
}

std::string &Document::textAt(const FieldSlot &slot)
{
    switch (slot.field) {
    case DocumentField::ProjectTitle:
        return m_record.projecttitle;
    case DocumentField::Company:
        return m_record.company;
    case DocumentField::OwnerName:
        return m_record.yourname;
    case DocumentField::Review:
        return m_record.review;
    case DocumentField::SectionText:
        return m_record.sectiontext(slot.number);
    case DocumentField::SectionName:
        return m_record.sectionname(slot.number);
    case DocumentField::ItemList: {
        ItemList items(m_record, slot.number);
        return slot.itemName ? items.name(slot.item) : items.text(slot.item);
    }
    // Graph texts end up here, and so would a number field such as Rating, which would get the
    // graph title. A new text field needs a case of its own above.
    default:
        return graphField(m_record, slot.field, slot.number);
    }
}

std::int16_t &Document::numberAt(const FieldSlot &slot)
{
    switch (slot.field) {
    case DocumentField::Rating:
        return m_record.rating;
    case DocumentField::BackColour:
        return m_record.backcolor;
    case DocumentField::Confidence:
        return m_record.confidence(slot.number);
    // For an item list the number is its item count; the names and notes are reached through
    // textAt.
    case DocumentField::ItemList:
        return m_record.itemcount.at(std::size_t(slot.number - 7));
    default:
        return m_record.barheight.at(std::size_t(slot.number));
    }
}

void Document::restoreText(const FieldSlot &slot, const std::string &text, int start, int length)
{
    // Writes straight into the record instead of through setField, which would record the
    // restoring as a fresh edit.
    m_history.endRun();
    textAt(slot) = text;
    emit fieldChanged(slot.field, slot.number);
    // A section's text is also brought into view with the given range. The other fields rely on
    // fieldChanged alone, and without a window there is nothing to show.
    if (slot.field == DocumentField::SectionText && m_window)
        m_window->showSectionText(slot.number, start, length);
}

void Document::restoreNumber(const FieldSlot &slot, std::int16_t number)
{
    m_history.endRun();
    numberAt(slot) = number;
    emit fieldChanged(slot.field, slot.number);
}

Document::Prompt Document::savePrompt(const QString &firstSentence, MessageButtons buttons)
{
    // An unchanged document goes on without a question. Yes goes on if the save succeeds, No goes
    // on without saving, and any other answer, such as Cancel or a dismissed box, stops the
    // caller.
    if (!isChanged())
        return Prompt::GoOn;
    const QString name = QString::fromStdString(FileNames::shortName(m_fileName));
    const QString text = firstSentence + QStringLiteral("\r\nSave   ") + name + QStringLiteral(" ?");
    switch (dialogs().message(text, MessageIcon::Exclamation, buttons)) {
    case MessageAnswer::Yes:
        // Going on after a save that did not happen would throw away what the user asked to keep.
        return save() ? Prompt::GoOn : Prompt::Stop;
    case MessageAnswer::No:
        return Prompt::GoOn;
    default:
        return Prompt::Stop;
    }
}

void Document::newDocument()
{
    if (savePrompt(QStringLiteral("Data has changed. "), MessageButtons::YesNoCancel) == Prompt::Stop)
        return;
    window().leaveTextView();
    window().turnChartOff();
    m_record = ProjectRecord();
    // The old undo steps describe the record just replaced, so they go before the windows are told
    // to read the new one.
    m_history.startAfresh(false);
    emit documentReplaced();
    m_fileName = DefaultTexts::untitled;
    m_recovery.discard();
}

void Document::open()
{
    openNamed(std::nullopt);
}

void Document::openFile(const QString &path)
{
    openNamed(path);
}

void Document::openNamed(const std::optional<QString> &name)
{
    const std::string remembered = m_fileName;
    if (savePrompt(QStringLiteral("Data has changed."), MessageButtons::YesNoCancel) == Prompt::Stop)
        return;
    window().leaveTextView();
    window().turnChartOff();

    // A path given by openFile skips the dialog; open passes none and lets the user choose.
    const std::optional<QString> chosen = name ? name : chooseOpenName();
    if (!chosen) {
        m_fileName = remembered;
        return;
    }
    m_fileName = chosen->toStdString();
    const FileCheck check = ProjectFile::check(*chosen);
    if (check == FileCheck::Accepted)
        m_fileHistory.add(m_fileName);
    // The file is read only after its check was accepted. One that passes the check and still
    // cannot be read is reported as an invalid format.
    if (check != FileCheck::Accepted || !load(*chosen)) {
        const FileCheck shown = check == FileCheck::Accepted ? FileCheck::InvalidFormat : check;
        showStop(QString::fromLatin1(fileCheckMessage(shown)));
        m_fileName = remembered;
        return;
    }
    m_recovery.discard();
    qCInfo(documentLog).noquote() << "opened" << *chosen;
    m_recentlyUsed.add(QFileInfo(*chosen).absoluteFilePath());
}

bool Document::load(const QString &path)
{
    // Reading into a separate record leaves the current document and its history untouched when
    // the file cannot be read.
    ProjectRecord read;
    if (!ProjectFile::read(path, read))
        return false;
    m_history.startAfresh(false);
    replaceRecord(read);
    return true;
}

void Document::replaceRecord(const ProjectRecord &record)
{
    m_record = record;
    // Done before the signal, so that windows never read the padded texts.
    m_record.dropShownPadding();
    // Every window shows this document, never carries the last one's fields over.
    emit documentReplaced();
}

bool Document::acceptsOutsideName(const std::string &nameBytes)
{
    if (FileNames::isValidUtf8(nameBytes))
        return true;
    qCInfo(documentLog) << "refused a name that is not UTF-8";
    showStop(QStringLiteral("File name is not valid UTF-8"));
    return false;
}

// Only copies of instances that are gone are offered; one restored becomes this instance's own,
// and any others wait for a later start.
void Document::offerRecovery()
{
    for (RecoveryFile &orphan : RecoveryFile::orphans()) {
        const std::optional<RecoveryFile::Recovered> recovered = orphan.read();
        // A copy that cannot be read counts as a No without a question: it is set aside and the
        // next one is tried.
        const MessageAnswer answer =
            recovered ? dialogs().message(QStringLiteral("Tallowby did not close properly last time.\r\n"
                                                         "Restore the changes that were not saved?"),
                                          MessageIcon::Question, MessageButtons::YesNo)
                      : MessageAnswer::No;
        // Not answered: this copy and any others stay as they are, to be offered at the next start.
        if (answer == MessageAnswer::NoButton)
            return;
        if (answer != MessageAnswer::Yes) {
            orphan.setAside();
            continue;
        }
        // Restored work is not saved in any project file, so the history starts with true here,
        // where newDocument and load pass false.
        m_history.startAfresh(true);
        replaceRecord(recovered->record);
        m_fileName = recovered->fileName;
        qCInfo(documentLog).noquote() << "restored" << QString::fromStdString(recovered->fileName);
        // This instance is asked to keep its own copy before the old one is removed; the other way
        // round, a crash in between could lose the work.
        m_recovery.keepIfChanged();
        orphan.remove();
        return;
    }
}

std::optional<QString> Document::chooseOpenName()
{
    FileDialogSettings settings = openSettings();
    for (;;) {
        std::optional<QString> name = dialogs().openFileName(settings);
        if (!name)
            return std::nullopt;
        // A typed pattern such as "*.kov" is no file name, so it is caught before the existence
        // test and becomes the dialog's next filter.
        if (isPattern(*name)) {
            settings.initialName = *name;
            continue;
        }
        if (!QFileInfo::exists(*name)) {
            dialogs().message(QStringLiteral("File not found"), MessageIcon::Information, MessageButtons::Ok);
            continue;
        }
        if (isBlankName(*name))
            return std::nullopt;
        if (!FileNames::hasProjectExtension(name->toStdString())) {
            showStop(QStringLiteral("Must be .KOV extension"));
            continue;
        }
        return name;
    }
}

void Document::saveFromMenu()
{
    window().leaveTextView();
    save();
}

void Document::saveAsFromMenu()
{
    window().leaveTextView();
    saveUnderChosenName(currentNameOrPattern());
}

bool Document::save()
{
    // A document still under the untitled name has no file to write to, so saving it asks for a
    // name first. The result is true only when a file was written, which savePrompt relies on.
    if (m_fileName == DefaultTexts::untitled)
        return saveUnderChosenName(saveSettings().initialName);
    if (writeDocument(QString::fromStdString(m_fileName)))
        return true;
    // The file's folder may have gone or become read-only: the work can still go elsewhere.
    return saveUnderChosenName(currentNameOrPattern());
}

QString Document::currentNameOrPattern() const
{
    // The full name, so that the dialog opens in the document's folder with its short name.
    return m_fileName == DefaultTexts::untitled ? saveSettings().initialName
                                                : QString::fromStdString(m_fileName);
}

bool Document::saveUnderChosenName(const QString &initialName)
{
    QString shown = initialName;
    for (;;) {
        const std::optional<QString> name = chooseSaveName(shown);
        if (!name)
            return false;
        if (writeDocument(*name)) {
            // The name changes only after a successful write, so a cancelled or failed Save As
            // leaves the document under its old name.
            m_fileName = name->toStdString();
            return true;
        }
        // After a failed write the dialog opens again with the name that failed, for the user to
        // correct.
        shown = *name;
    }
}

bool Document::writeDocument(const QString &path)
{
    QString failure;
    // A failure is shown and ends here: the document stays changed and its recovery copy stays in
    // place.
    if (!ProjectFile::write(path, m_record, failure)) {
        showStop(QStringLiteral("Could not save file by that name\r\n") + failure);
        return false;
    }
    m_history.saved();
    // The copy is discarded only once the project file is written, so unsaved work is not without
    // a copy during the write.
    m_recovery.discard();
    m_recentlyUsed.add(QFileInfo(path).absoluteFilePath());
    emit saved();
    return true;
}

std::optional<QString> Document::chooseSaveName(const QString &initialName)
{
    FileDialogSettings settings = saveSettings();
    settings.initialName = initialName;
    for (;;) {
        std::optional<QString> name = dialogs().saveFileName(settings);
        // A blank name counts as cancelling, the same as closing the dialog.
        if (!name || isBlankName(*name))
            return std::nullopt;
        if (isPattern(*name)) {
            settings.initialName = *name;
            continue;
        }
        if (FileNames::hasProjectExtension(name->toStdString()))
            return name;
        showStop(QStringLiteral("Must be .KOV extension"));
    }
}

bool Document::closeDocument()
{
    // There is no Cancel button here, but a dismissed question or a save that did not happen still
    // returns false, and the caller should then keep the document open.
    if (savePrompt(QStringLiteral("Data has changed."), MessageButtons::YesNo) == Prompt::Stop)
        return false;
    // Reached also after a No: the user has given up the changes, so they must not be offered
    // again at the next start.
    m_recovery.discard();
    return true;
}

void Document::showStop(const QString &text)
{
    dialogs().message(text, MessageIcon::Stop, MessageButtons::Ok);
}
