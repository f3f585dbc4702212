#pragma once

#include "gui/dialogs/TextEntryWindow.h"

#include <string>

class EightBitLineEdit;
class MainWindowInterface;

// "Your Name": the owner's name, shown in the main window's byline while it is typed.
class OwnerNameDialog : public TextEntryWindow
{
    Q_OBJECT

public:
    OwnerNameDialog(MainWindowInterface &main, Platform &platform, QWidget *parent = nullptr);

    // Every way of closing ends here: the name is kept unless it was left blank.
    void done(int result) override;

private:
    void showByline(const QString &name);

    MainWindowInterface &m_main;
    std::string m_previousName;
    EightBitLineEdit *m_nameBox = nullptr;
};
