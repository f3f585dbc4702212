#pragma once

#include "gui/dialogs/TextEntryWindow.h"

class EightBitLineEdit;
class MainWindowInterface;

// "The Review": the one-line review under the main window's byline.
class ReviewDialog : public TextEntryWindow
{
    Q_OBJECT

public:
    ReviewDialog(MainWindowInterface &main, Platform &platform, QWidget *parent = nullptr);

private:
    void confirm();

    MainWindowInterface &m_main;
    QString m_previousReview;
    EightBitLineEdit *m_reviewBox = nullptr;
};
