#include "core/sign/SignPhrases.h"

#include "core/document/FieldText.h"

SignPhrases::Next SignPhrases::confirm(const std::string &entry, std::string &messageText)
{
    if (m_first.empty()) {
        m_first = entry;
        if (FieldText::isBlank(entry))
            return Next::Close;
        messageText = m_first;
        return Next::AskSecond;
    }
    m_second = entry;
    // A sign of one phrase flashes it on both lines and says nothing more to the story.
    if (FieldText::isBlank(entry))
        m_second = m_first;
    else
        messageText += ", " + m_second;
    return Next::Flash;
}
