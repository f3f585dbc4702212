/*
 * Carries out the file commands on the shared ProgramState: New, Open, Save, Save As, closing and
 * restoring unsaved work. savePrompt stands before New, Open and closing; load and offerRecovery
 * push a new record into MainWindow and the graph window, while writeDocument pulls their texts
 * back into the record and writes it. The changed flag and file name are plain fields of the state
 * that the commands here must update themselves. The recovery copy is reached through the window
 * and discarded once the work is saved, replaced or given up.
 */
#include "gui/document/FileCommands.h"

#include "gui/document/ProgramState.h"
#include "core/document/DefaultTexts.h"
#include "gui/document/DocumentLog.h"
#include "core/document/FieldText.h"
#include "core/document/FileNames.h"
#include "gui/document/ProjectFile.h"
#include "gui/document/RecoveryFile.h"
#include "gui/document/RecoveryKeeper.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/views/ProjectionGraphWindow.h"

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

FileCommands::FileCommands(ProgramState &state, Platform &platform, MainWindow &window)
    : m_state(state), m_platform(platform), m_window(window)
{
}

FileCommands::Prompt FileCommands::savePrompt(const QString &firstSentence, MessageButtons buttons)
{
    if (!m_state.changed)
        return Prompt::GoOn;
    const QString name = QString::fromStdString(FileNames::shortName(m_state.currentFileName));
    // With the short name plan.kov the box reads "Data has changed." and, on the next line, "Save
    // plan.kov ?".
    const QString text = firstSentence + QStringLiteral("\r\nSave   ") + name + QStringLiteral(" ?");
    switch (m_platform.dialogs.message(text, MessageIcon::Exclamation, buttons)) {
    case MessageAnswer::Yes:
        // Going on after a save that did not happen would throw away what the user asked to keep.
        return save() ? Prompt::GoOn : Prompt::Stop;
    case MessageAnswer::No:
        return Prompt::GoOn;
    // Cancel and a box closed without an answer both stop the command.
    default:
        return Prompt::Stop;
    }
}

void FileCommands::newDocument()
{
    if (savePrompt(QStringLiteral("Data has changed. "), MessageButtons::YesNoCancel) == Prompt::Stop)
        return;
    // Comes after the prompt, so a command cancelled there leaves the view as it was.
    if (m_window.isTextViewOpen())
        m_window.returnToMainView();
    m_window.turnChartOff();
    ProjectRecord &record = m_state.record;
    record.resetGraphFields();
    record.resetItemLists();
    record.yourname = DefaultTexts::ownerName;
    // Sections are numbered from 1, so the loop covers 1 to 8 and sets each to 100.
    for (int section = 1; section <= 8; ++section)
        record.confidence(section) = 100;
    m_window.showNewDocument();
    record.backcolor = 15;
    m_window.applyBackground();
    ProjectionGraphWindow::documentReplaced();
    m_state.search.reset();
    // The flag is cleared after the windows have been refilled, so a change flagged meanwhile does
    // not survive.
    m_state.changed = false;
    m_state.currentFileName = DefaultTexts::untitled;
    m_window.recovery().discard();
}

void FileCommands::open()
{
    // A file link or history choice is taken at once, so that one refused at the prompt does
    // not linger for the next command.
    std::optional<QString> handedOver;
    if (m_state.handoverFlag) {
        // The flag alone says whether handoverText is waiting to be used. WordListDialog uses the
        // same pair for its search word, so a flag left set could be taken up by the wrong
        // command. With the flag set and "/work/plan.kov" as the text, this call opens that file;
        // the next one finds the flag clear and shows the dialog.
        m_state.handoverFlag = false;
        handedOver = QString::fromStdString(m_state.handoverText);
    }
    openNamed(handedOver);
}

void FileCommands::openFile(const QString &path)
{
    openNamed(path);
}

void FileCommands::openNamed(std::optional<QString> name)
{
    const std::string remembered = m_state.currentFileName;
    if (savePrompt(QStringLiteral("Data has changed."), MessageButtons::YesNoCancel) == Prompt::Stop)
        return;
    if (m_window.isTextViewOpen())
        m_window.returnToMainView();
    m_window.turnChartOff();

    const std::optional<QString> chosen = name ? name : chooseOpenName();
    if (!chosen) {
        m_state.currentFileName = remembered;
        return;
    }
    m_state.currentFileName = chosen->toStdString();
    const FileCheck check = ProjectFile::check(*chosen);
    if (check == FileCheck::Accepted)
        m_state.history.add(m_state.currentFileName);
    if (check != FileCheck::Accepted || !load(*chosen)) {
        // load gives no reason for failing, so a file that passed the check but could not be read
        // is shown as an invalid format.
        const FileCheck shown = check == FileCheck::Accepted ? FileCheck::InvalidFormat : check;
        showStop(QString::fromLatin1(fileCheckMessage(shown)));
        m_state.currentFileName = remembered;
        return;
    }
    m_window.recovery().discard();
    qCInfo(documentLog).noquote() << "opened" << *chosen;
}

bool FileCommands::load(const QString &path)
{
    // On failure the window is not refreshed and the changed flag is left alone; the current file
    // name is the caller's business in either case.
    if (!ProjectFile::read(path, m_state.record))
        return false;
    showLoadedRecord();
    m_state.changed = false;
    return true;
}

void FileCommands::showLoadedRecord()
{
    m_window.applyBackground();
    m_window.distributeControlFields();
    m_window.showOverallConfidence();
    m_window.showConfidenceBars();
    // An open graph window must show this document's graph, never carry the last one's over.
    ProjectionGraphWindow::documentReplaced();
}

// Only copies of instances that are gone are offered; one restored becomes this instance's own,
// and any others wait for a later start.
bool FileCommands::acceptsOutsideName(const std::string &nameBytes)
{
    // The name is tested as raw bytes, since turning it into a QString first would replace what is
    // not UTF-8 and hide the problem.
    if (FileNames::isValidUtf8(nameBytes))
        return true;
    qCInfo(documentLog) << "refused a name that is not UTF-8";
    showStop(QStringLiteral("File name is not valid UTF-8"));
    return false;
}

void FileCommands::offerRecovery()
{
    // The loop ends at the first restored copy; declined and unreadable ones are set aside and the
    // next is tried.
    for (RecoveryFile &orphan : RecoveryFile::orphans()) {
        const std::optional<RecoveryFile::Recovered> recovered = orphan.read();
        const MessageAnswer answer =
            recovered
                ? m_platform.dialogs.message(QStringLiteral("Tallowby did not close properly last time.\r\n"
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
        // Record, name and flag are set before keepIfChanged, and the old copy is removed last, so
        // the restored work is not left without a copy in between.
        m_state.record = recovered->record;
        showLoadedRecord();
        m_state.currentFileName = recovered->fileName;
        m_state.changed = true;
        qCInfo(documentLog).noquote() << "restored" << QString::fromStdString(recovered->fileName);
        m_window.recovery().keepIfChanged();
        orphan.remove();
        return;
    }
}

std::optional<QString> FileCommands::chooseOpenName()
{
    FileDialogSettings settings = openSettings();
    for (;;) {
        const std::optional<QString> name = m_platform.dialogs.openFileName(settings);
        if (!name)
            return std::nullopt;
        // Patterns are sorted out before the existence test, which would reject them: "plan*.kov"
        // reopens the dialog with that filter, while a missing "plan.kov" gives the message and
        // asks again.
        if (isPattern(*name)) {
            settings.initialName = *name;
            continue;
        }
        if (!QFileInfo::exists(*name)) {
            m_platform.dialogs.message(QStringLiteral("File not found"), MessageIcon::Information,
                                       MessageButtons::Ok);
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

void FileCommands::saveFromMenu()
{
    if (m_window.isTextViewOpen())
        m_window.returnToMainView();
    // The result can be ignored, as a failed write has already been reported and a cancelled
    // dialog needs no message.
    save();
}

void FileCommands::saveAsFromMenu()
{
    if (m_window.isTextViewOpen())
        m_window.returnToMainView();
    saveUnderChosenName(currentNameOrPattern());
}

bool FileCommands::save()
{
    if (m_state.currentFileName == DefaultTexts::untitled)
        return saveUnderChosenName(saveSettings().initialName);
    // A failed write falls through to the dialog, so false from here means the user cancelled
    // there and nothing was saved.
    if (writeDocument(QString::fromStdString(m_state.currentFileName)))
        return true;
    // The file's folder may have gone or become read-only: the work can still go elsewhere.
    return saveUnderChosenName(currentNameOrPattern());
}

QString FileCommands::currentNameOrPattern() const
{
    // The full name, so that the dialog opens in the document's folder with its short name.
    return m_state.currentFileName == DefaultTexts::untitled
               ? saveSettings().initialName
               : QString::fromStdString(m_state.currentFileName);
}

bool FileCommands::saveUnderChosenName(const QString &initialName)
{
    QString shown = initialName;
    for (;;) {
        const std::optional<QString> name = chooseSaveName(shown);
        if (!name)
            return false;
        // currentFileName changes only after a successful write, so a failed attempt leaves the
        // document tied to its earlier file.
        if (writeDocument(*name)) {
            m_state.currentFileName = name->toStdString();
            return true;
        }
        shown = *name;
    }
}

bool FileCommands::writeDocument(const QString &path)
{
    // Graph texts go in first and control fields second, so where both hold a field the control's
    // value is written. This changes the live record, also when the write then fails.
    ProjectionGraphWindow::writeOpenTexts(m_state.record);
    m_window.collectControlFields(m_state.record);
    if (!ProjectFile::write(path, m_state.record)) {
        showStop(QStringLiteral("Could not save file by that name"));
        return false;
    }
    m_state.changed = false;
    m_window.recovery().discard();
    return true;
}

std::optional<QString> FileCommands::chooseSaveName(const QString &initialName)
{
    FileDialogSettings settings = saveSettings();
    settings.initialName = initialName;
    for (;;) {
        const std::optional<QString> name = m_platform.dialogs.saveFileName(settings);
        // Unlike a pattern or a wrong extension, which ask again, a blank name ends the loop just
        // as cancelling does.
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

bool FileCommands::closeDocument()
{
    // Closing with the graph window open keeps its texts, as its own Exit would.
    ProjectionGraphWindow::writeOpenTexts(m_state.record);
    // The box offers Yes and No; an unanswered one keeps the document open, and after No the
    // recovery copy is discarded as well.
    if (savePrompt(QStringLiteral("Data has changed."), MessageButtons::YesNo) == Prompt::Stop)
        return false;
    m_window.recovery().discard();
    return true;
}

void FileCommands::showStop(const QString &text)
{
    m_platform.dialogs.message(text, MessageIcon::Stop, MessageButtons::Ok);
}
