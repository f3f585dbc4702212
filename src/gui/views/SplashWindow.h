#pragma once

#include <QDialog>

class WindowScaling;

// The splash window shown at start-up until its timer closes it.
class SplashWindow : public QDialog
{
    Q_OBJECT

public:
    SplashWindow(const WindowScaling &scaling, double twipsPerPixel, QWidget *parent = nullptr);
};
