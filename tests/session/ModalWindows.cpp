#include "session/ModalWindows.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace ModalWindows {

namespace {

// Activation takes a few turns of the event loop; far more than that means it never comes.
constexpr int pollLimit = 200000;

} // namespace

void whileOpen(const std::function<void()> &command, const std::function<void(QWidget &)> &inside)
{
    QWidget *const below = QApplication::activeModalWidget();
    QPointer<QWidget> handled;
    int polls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Qt does not run this again while `inside` works, so a window opened from in there is
        // left to whoever opened it.
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || modal == below || modal == handled)
            return;
        if (modal->isActiveWindow()) {
            handled = modal;
            polls = 0;
            inside(*modal);
            if (modal && modal->isVisible()) {
                ADD_FAILURE() << modal->objectName().toStdString() << " was left open";
                modal->close();
            }
            // A window kept built between openings comes back as the same widget: once closed,
            // its next showing is another opening.
            if (!modal || !modal->isVisible())
                handled = nullptr;
        } else if (++polls == pollLimit) {
            ADD_FAILURE() << modal->objectName().toStdString() << " did not become active";
            modal->close();
        }
    });
    poll.start(0);
    command();
}

} // namespace ModalWindows
