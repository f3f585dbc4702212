#pragma once

#include "fakes/FakeDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

// Answers as FakeDialogs does, but every box is a real modal window for its moment: the window
// behind it loses the activation and gets it back when the box closes, as with the desktop's
// boxes. `whileShown` runs once, inside the next box, for what happens while one is open.
class ModalBoxDialogs : public FakeDialogs
{
public:
    MessageAnswer message(const QString &text, MessageIcon icon, MessageButtons buttons) override
    {
        showBox();
        return FakeDialogs::message(text, icon, buttons);
    }

    QString input(const QString &prompt, const QString &title, const QString &defaultText) override
    {
        showBox();
        return FakeDialogs::input(prompt, title, defaultText);
    }

    std::optional<QString> openFileName(const FileDialogSettings &settings) override
    {
        showBox();
        return FakeDialogs::openFileName(settings);
    }

    std::optional<QString> saveFileName(const FileDialogSettings &settings) override
    {
        showBox();
        return FakeDialogs::saveFileName(settings);
    }

    std::function<void()> whileShown;
    int boxesShown = 0;

private:
    void showBox()
    {
        const QPointer<QWidget> behind = QApplication::activeWindow();
        QDialog box(behind);
        box.setObjectName(QStringLiteral("box"));
        box.setModal(true);
        // Answered once it has taken the activation, as a user can only answer a box then.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &box, [this, &box] {
            if (!box.isActiveWindow())
                return;
            if (whileShown)
                std::exchange(whileShown, {})();
            box.accept();
        });
        poll.start(5);
        box.exec();
        ++boxesShown;
        // The desktop gives the activation back to the window the box stood over.
        if (behind)
            behind->activateWindow();
    }
};
