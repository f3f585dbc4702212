#pragma once

#include <QDialog>

class QLabel;
class QTimer;
class WindowScaling;

// The splash window shown at start-up until its timer closes it.
class SplashWindow : public QDialog
{
    Q_OBJECT

public:
    SplashWindow(const WindowScaling &scaling, double twipsPerPixel, QWidget *parent = nullptr);

    QLabel *Label1;
    QTimer *Timer1;
};
