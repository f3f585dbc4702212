#include "gui/document/Document.h"

#include "core/document/FileNames.h"
#include "core/history/History.h"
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

} // namespace

Document::Document(History &history) : m_history(history), m_recovery(*this)
{
    connect(&m_recovery, &RecoveryKeeper::cannotCopy, this, &Document::warnCannotCopy);
}

// Where the system gives no reason, the folder is what could not be written.
void Document::warnCannotCopy(const QString &reason)
{
    if (!m_dialogs)
        return;
    const QString why = reason.isEmpty()
                            ? QStringLiteral("the folder %1 cannot be written").arg(RecoveryFile::directory())
                            : reason;
    m_dialogs->message(QStringLiteral("Unsaved work cannot be copied aside: %1. Save to keep it.").arg(why),
                       MessageIcon::Exclamation, MessageButtons::Ok);
}

Document::~Document() = default;

void Document::setChanged(bool changed)
{
    if (changed == m_changed)
        return;
    m_changed = changed;
    emit changedChanged(changed);
}

void Document::markChanged()
{
    setChanged(true);
    m_recovery.documentChanged();
}

void Document::attach(DocumentWindow &window, Dialogs &dialogs)
{
    m_window = &window;
    m_dialogs = &dialogs;
}

void Document::detach(const DocumentWindow &window)
{
    if (m_window != &window)
        return;
    m_window = nullptr;
    m_dialogs = nullptr;
    // Nothing is left to collect the controls from; the last copy stays, as after a crash.
    m_recovery.stop();
}

DocumentWindow &Document::window() const
{
    Q_ASSERT(m_window);
    return *m_window;
}

Dialogs &Document::dialogs() const
{
    Q_ASSERT(m_dialogs);
    return *m_dialogs;
}

ProjectRecord Document::collectedRecord()
{
    ProjectRecord record = m_record;
    if (m_window)
        m_window->collectControlFields(record);
    emit openTextsWanted(record);
    return record;
}

Document::Prompt Document::savePrompt(const QString &firstSentence, MessageButtons buttons)
{
    if (!m_changed)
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
    m_record.resetGraphFields();
    m_record.resetItemLists();
    m_record.yourname = DefaultTexts::ownerName;
    for (int section = 1; section <= 8; ++section)
        m_record.confidence(section) = 100;
    m_record.backcolor = 15;
    window().showNewDocument();
    emit documentReplaced();
    setChanged(false);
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

    const std::optional<QString> chosen = name ? name : chooseOpenName();
    if (!chosen) {
        m_fileName = remembered;
        return;
    }
    m_fileName = chosen->toStdString();
    const FileCheck check = ProjectFile::check(*chosen);
    if (check == FileCheck::Accepted)
        m_history.add(m_fileName);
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
    if (!ProjectFile::read(path, m_record))
        return false;
    showLoadedRecord();
    setChanged(false);
    return true;
}

void Document::showLoadedRecord()
{
    window().showRecord();
    // An open graph window must show this document's graph, never carry the last one's over.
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
        m_record = recovered->record;
        showLoadedRecord();
        m_fileName = recovered->fileName;
        setChanged(true);
        qCInfo(documentLog).noquote() << "restored" << QString::fromStdString(recovered->fileName);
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
            m_fileName = name->toStdString();
            return true;
        }
        shown = *name;
    }
}

bool Document::writeDocument(const QString &path)
{
    m_record = collectedRecord();
    QString failure;
    if (!ProjectFile::write(path, m_record, failure)) {
        showStop(QStringLiteral("Could not save file by that name\r\n") + failure);
        return false;
    }
    setChanged(false);
    m_recovery.discard();
    m_recentlyUsed.add(QFileInfo(path).absoluteFilePath());
    return true;
}

std::optional<QString> Document::chooseSaveName(const QString &initialName)
{
    FileDialogSettings settings = saveSettings();
    settings.initialName = initialName;
    for (;;) {
        std::optional<QString> name = dialogs().saveFileName(settings);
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
    // Closing with the graph window open keeps its texts, as its own Exit would.
    emit openTextsWanted(m_record);
    if (savePrompt(QStringLiteral("Data has changed."), MessageButtons::YesNo) == Prompt::Stop)
        return false;
    m_recovery.discard();
    return true;
}

void Document::showStop(const QString &text)
{
    dialogs().message(text, MessageIcon::Stop, MessageButtons::Ok);
}
