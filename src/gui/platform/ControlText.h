#pragma once

#include <QString>
#include <QStringView>

#include <string>

class QKeyEvent;

// Controls hold QString with "\n" line breaks; the logic holds the project file's own 8-bit
// (Windows-1252) characters with CR LF line breaks. Every conversion between the two, text or
// position, goes through here so limits and selections always mean what the file means.
class ControlText
{
public:
    static std::string toFileText(const QString &controlText);
    static QString toControlText(const std::string &fileText);
    // A blank-padded field of the record as a caption or list entry shows it: without the
    // blanks that pad it.
    static QString toControlField(const std::string &field);

    // "\n" counts as storable: it is stored as CR LF.
    static bool isStorable(QChar c);
    static bool isAllStorable(QStringView text);
    static QString replaceUnstorable(const QString &text);

    // The length the text will have in the file: a line break counts two, a surrogate pair
    // counts one because it will be stored as a single '?'.
    static int fileLength(QStringView controlText);
    // The longest beginning of the text whose file length is at most maxFileLength; never
    // splits a line break or a surrogate pair.
    static QString leftToFileLength(const QString &controlText, int maxFileLength);

    // Positions are 0-based and clamped to the text.
    static int toFilePosition(const QString &controlText, int controlPosition);
    // A file position between the CR and the LF of a line break maps to the line break.
    static int toControlPosition(const std::string &fileText, int filePosition);
    static int toFileLength(const QString &controlText, int controlStart, int controlLength);
    static int toControlLength(const std::string &fileText, int fileStart, int fileLength);

    // The characters a key press types, or an empty text when it types none (navigation, Ctrl
    // shortcuts, access keys, Enter, Backspace, Escape).
    static QString typedText(const QKeyEvent &event);
    // Alt with a letter (not AltGr): an access key, which never types its letter, even when no
    // control of the window has it.
    static bool isAccessKey(const QKeyEvent &event);
};
