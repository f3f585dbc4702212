#pragma once

#include <string>

// The message sign's two phrases as the user confirms them, and the message text they leave for
// the news story. Texts are the file's 8-bit characters.
class SignPhrases
{
public:
    enum class Next { Close, AskSecond, Flash };

    // The entry box's text on each confirm; tells the window what to do next.
    Next confirm(const std::string &entry, std::string &messageText);

    const std::string &first() const { return m_first; }
    const std::string &second() const { return m_second; }

private:
    std::string m_first;
    std::string m_second;
};
