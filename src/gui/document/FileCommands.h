#pragma once

#include <QString>

#include <optional>
#include <string>

class MainWindow;
enum class MessageButtons;
struct Platform;
struct ProgramState;

// New, Open, Save and the end of the program, with the prompt that protects unsaved work.
class FileCommands
{
public:
    FileCommands(ProgramState &state, Platform &platform, MainWindow &window);

    void newDocument();
    void open();
    // Open for a file named from outside: the prompt and the checks, no dialog, no hand-over.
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

private:
    enum class Prompt { GoOn, Stop };
    // Asks for a name unless one is given.
    void openNamed(std::optional<QString> name);
    Prompt savePrompt(const QString &firstSentence, MessageButtons buttons);
    // Writes to the document's file, asking for a name when it has none or cannot be written.
    bool save();
    // Asks until a name could be written or the dialog is cancelled; false when nothing was saved.
    bool saveUnderChosenName(const QString &initialName);
    bool writeDocument(const QString &path);
    QString currentNameOrPattern() const;
    void showLoadedRecord();
    std::optional<QString> chooseOpenName();
    std::optional<QString> chooseSaveName(const QString &initialName);
    void showStop(const QString &text);

    ProgramState &m_state;
    Platform &m_platform;
    MainWindow &m_window;
};
