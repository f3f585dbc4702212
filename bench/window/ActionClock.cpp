/*
 * Times an action by running it and then draining the event loop. As a filter on the whole
 * application, the clock also sees a modal window being shown while the action is still held up in
 * that window's event loop. It queues a call there that settles, notes the time and closes the
 * window, which lets the action return to time().
 */
#include "window/ActionClock.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <stdexcept>

namespace {

constexpr double longestSettling = 10; // seconds

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

ActionClock::ActionClock()
{
    qApp->installEventFilter(this);
}

ActionClock::~ActionClock()
{
    qApp->removeEventFilter(this);
}

void ActionClock::settle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    const double giveUp = now() + longestSettling;
    do {
        // processEvents() returns false once a pass has handled nothing, which ends the loop.
        QCoreApplication::sendPostedEvents();
        // A window that keeps posting work would hang the benchmark instead of failing it.
        if (now() > giveUp)
            throw std::runtime_error("the windows never became idle");
    } while (dispatcher->processEvents(QEventLoop::AllEvents));
}

ActionClock::Timing ActionClock::time(const std::function<void()> &action)
{
    m_modalShownAt.reset();
    const double start = now();
    action();
    settle();
    const double end = now();
    if (!m_modalShownAt)
        return {end - start, std::nullopt};
    // Shown at 12 ms and closed from then until 15 ms gives 12 and 3. With several modal windows,
    // the first showing and the last closing count.
    return {*m_modalShownAt - start, end - m_closingStartedAt};
}

bool ActionClock::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->windowModality() != Qt::NonModal)
            closeWhenIdle(widget);
    }
    // The filter only watches; true would keep the event from its widget.
    return false;
}

// Runs inside the modal window's own event loop, queued behind everything its showing caused.
void ActionClock::closeWhenIdle(QWidget *modal)
{
    QMetaObject::invokeMethod(
        this,
        [this, modal = QPointer<QWidget>(modal)] {
            settle();
            if (!m_modalShownAt)
                m_modalShownAt = now();
            m_closingStartedAt = now();
            if (modal)
                modal->close();
        },
        Qt::QueuedConnection);
}
