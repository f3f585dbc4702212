#pragma once

#include "gui/platform/Dialogs.h"

#include <deque>
#include <vector>

// Records every box the program shows and answers from queues the test fills in advance.
// An empty queue answers Ok for an Ok box and No for a question (never Cancel or NoButton, so an
// unplanned "save changes?" neither saves nor stops the command), an empty text for an input box
// and a cancelled file dialog. A test that closes a question by Esc or its close box queues
// MessageAnswer::NoButton.
class FakeDialogs : public Dialogs
{
public:
    struct Message
    {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
    };

    struct InputRequest
    {
        QString prompt;
        QString title;
        QString defaultText;
    };

    MessageAnswer message(const QString &text, MessageIcon icon, MessageButtons buttons) override
    {
        messages.push_back({text, icon, buttons});
        if (messageAnswers.empty())
            return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
        return next(messageAnswers);
    }

    QString input(const QString &prompt, const QString &title, const QString &defaultText) override
    {
        inputRequests.push_back({prompt, title, defaultText});
        return inputAnswers.empty() ? QString() : next(inputAnswers);
    }

    std::optional<QString> openFileName(const FileDialogSettings &settings) override
    {
        openRequests.push_back(settings);
        return openAnswers.empty() ? std::nullopt : next(openAnswers);
    }

    std::optional<QString> saveFileName(const FileDialogSettings &settings) override
    {
        saveRequests.push_back(settings);
        return saveAnswers.empty() ? std::nullopt : next(saveAnswers);
    }

    std::vector<Message> messages;
    std::deque<MessageAnswer> messageAnswers;
    std::vector<InputRequest> inputRequests;
    std::deque<QString> inputAnswers;
    std::vector<FileDialogSettings> openRequests;
    std::deque<std::optional<QString>> openAnswers;
    std::vector<FileDialogSettings> saveRequests;
    std::deque<std::optional<QString>> saveAnswers;

private:
    template <typename T> static T next(std::deque<T> &queue)
    {
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }
};
