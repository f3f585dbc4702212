#include "gui/views/SplashWindow.h"

#include "gui/views/SplashWindowNames.h"

#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/WindowScaler.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

namespace Names = SplashWindowNames;

SplashWindow::SplashWindow(const WindowScaling &scaling, double twipsPerPixel, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(Names::window);
    // Kept out of the window manager's hands: on X11 a managed window is reparented and framed,
    // and the dozens of round trips that takes, before the splash can even be painted, were a
    // sixth of the whole start. The splash places itself, and takes the keyboard itself (below).
    setWindowFlags(Qt::SplashScreen | Qt::X11BypassWindowManagerHint);
    // It has no caption to read, so it is read by the program's name.
    setAccessibleName(QStringLiteral("Tallowby"));
    setFocusPolicy(Qt::StrongFocus);
    // Palettes rather than style sheets: a style sheet costs the start a style of its own.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(64, 0, 64));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    WindowScaler::design(this, QRect(2505, 2295, 4155, 3315), 8.25);

    QLabel *title = DesignedControls::addLabel(this, Names::titleLabel, {360, 720, 3375, 1575},
                                               QStringLiteral("TALLOWBY  1.2"), 22.5);
    title->setAlignment(Qt::AlignCenter);

    auto *closeTimer = new QTimer(this);
    closeTimer->setObjectName(Names::closeTimer);
    closeTimer->setSingleShot(true);
    closeTimer->setInterval(1400);
    connect(closeTimer, &QTimer::timeout, this, &QDialog::accept);
    closeTimer->start();

    WindowScaler::scale(this, scaling, twipsPerPixel);
}

// The window manager gives no focus to a window it does not manage, so the splash asks for it,
// or a key pressed while it shows would go to no window.
void SplashWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

// Nothing in it shows where the keyboard is, so taking it repaints nothing (Qt's own handling
// repaints a focusable control whose focus comes or goes).
void SplashWindow::focusInEvent(QFocusEvent *event)
{
    event->accept();
}

void SplashWindow::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    accept();
}

// Every key passes it, Esc too, and as the timer does.
void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    accept();
}
