#pragma once

#include <QPushButton>

// A push button whose access key clicks it at once, as Enter on a default button does, rather
// than in Qt's animated click 100 ms later (see AccessKeys).
class AccessKeyButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent *event) override;
};
