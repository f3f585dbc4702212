#include "gui/views/SplashWindow.h"

#include "gui/app/WindowScaler.h"

#include <QLabel>
#include <QPalette>
#include <QTimer>

SplashWindow::SplashWindow(const WindowScaling &scaling, double twipsPerPixel, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowFlags(Qt::SplashScreen);
    // Palettes rather than style sheets: a style sheet costs the start a style of its own.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(64, 0, 64));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    WindowScaler::design(this, QRect(2505, 2295, 4155, 3315), 8.25);

    Label1 = new QLabel(QStringLiteral("TALLOWBY  1.2"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    WindowScaler::design(Label1, QRect(360, 720, 3375, 1575), 22.5);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1400);
    connect(Timer1, &QTimer::timeout, this, &QDialog::accept);
    Timer1->start();

    WindowScaler::scale(this, scaling, twipsPerPixel);
}
