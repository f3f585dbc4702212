#pragma once

#include <QDialog>

class WindowScaling;

// The splash window shown at start-up until its timer closes it, or a click on it or any key
// passes it at once.
class SplashWindow : public QDialog
{
    Q_OBJECT

public:
    SplashWindow(const WindowScaling &scaling, double twipsPerPixel, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
