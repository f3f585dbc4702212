#pragma once

#include "dialogs/TextEntryWindow.h"

#include <string>

class EightBitLineEdit;
class QAction;
class QLabel;
class QPushButton;
class tallow;

// "Your Name": the owner's name, shown in the main window's byline while it is typed.
class Form7 : public TextEntryWindow
{
    Q_OBJECT

public:
    Form7(tallow &main, Platform &platform, QWidget *parent = nullptr);

    QLabel *Label1;
    EightBitLineEdit *Text1;
    QPushButton *Command1;
    QAction *menuexit;

    // Every way of closing ends here: the name is kept unless it was left blank.
    void done(int result) override;

private:
    void showByline(const QString &name);
    void confirm();

    tallow &m_main;
    std::string m_previousName;
};
