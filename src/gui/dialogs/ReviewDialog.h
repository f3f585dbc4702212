#pragma once

#include "gui/dialogs/TextEntryWindow.h"

class EightBitLineEdit;
class MainWindow;

// "The Review": the one-line review under the main window's byline.
class ReviewDialog : public TextEntryWindow
{
    Q_OBJECT

public:
    ReviewDialog(MainWindow &main, Platform &platform, QWidget *parent = nullptr);

private:
    void confirm();

    MainWindow &m_main;
    QString m_previousReview;
    EightBitLineEdit *m_reviewBox = nullptr;
};
