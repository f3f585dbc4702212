/*
 * Filters the events of the whole application for paints. A painted splash window has its running
 * timers cut short, and the first paint of a main window queues a report that writes the time and
 * ends the event loop. The filter returns false throughout, so every event still reaches its
 * receiver.
 */
#include "startup/ShownWindowProbe.h"

#include "startup/ProbeReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

ShownWindowProbe::ShownWindowProbe(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool ShownWindowProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    QWidget *window = static_cast<QWidget *>(watched)->window();
    if (window->windowType() == Qt::SplashScreen) {
        // Restarting with 0 makes a timer fire on the next pass of the event loop; timers that are
        // not running stay stopped.
        for (QTimer *timer : window->findChildren<QTimer *>())
            if (timer->isActive())
                timer->start(0);
    } else if (!m_reported && qobject_cast<QMainWindow *>(window)) {
        // Set before the report is queued, so further paints in the meantime cannot queue a second
        // one.
        m_reported = true;
        // Queued behind the rest of this paint, which puts the whole window on the screen.
        QTimer::singleShot(0, this, &ShownWindowProbe::reportShown);
    }
    return false;
}

void ShownWindowProbe::reportShown()
{
    // Taken before the file is opened, so the writing does not count towards the start-up time.
    const auto shown = std::chrono::steady_clock::now().time_since_epoch();
    if (FILE *report = std::fopen(qgetenv(ProbeReport::variable).constData(), "w")) {
        std::fprintf(
            report, "%lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count()));
        std::fclose(report);
    }
    QCoreApplication::exit(0);
}
