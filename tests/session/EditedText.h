#pragma once

#include <string>

// What a text box should hold after the user's keys, kept in the file's own bytes: typing over a
// selection, Backspace and Delete, Cut and Paste, all within the box's limit. Positions count
// characters as the box shows them, so a line break (CR LF in the file) is one.
class EditedText
{
public:
    EditedText(std::string text, int maxLength);

    const std::string &text() const { return m_text; }
    int characterCount() const;
    // The characters up to the last one that is not a blank.
    int characterCountUpToLastNonBlank() const;

    // A caret when count is 0.
    void select(int start, int count);
    int selectionStart() const { return m_start; }
    int selectionCount() const { return m_count; }

    // One key's bytes; refused, with nothing changed, when they do not fit.
    void type(const std::string &bytes);
    void backspace();
    void deleteForward();
    // Takes out the selection, unless it holds nothing but blanks.
    void cut();
    // Takes out the selection, whatever it holds.
    void removeSelection();
    // Puts as many of the bytes in place of the selection as fit, never half a line break;
    // nothing changes when none fit.
    void replaceSelection(const std::string &bytes);
    // Puts the clipboard's bytes in front of the selection, which stays; tabs become eight
    // blanks, and only as much goes in as fits, never half a line break. A blank clipboard
    // changes nothing.
    void paste(const std::string &clipboard);

private:
    std::size_t offsetOf(int character) const;
    static int charactersIn(const std::string &bytes);

    std::string m_text;
    std::size_t m_maxLength;
    int m_start = 0;
    int m_count = 0;
};
