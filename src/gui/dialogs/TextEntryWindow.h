#pragma once

#include <QDialog>

class EightBitLineEdit;
class QAction;
class QMenuBar;
struct Platform;
struct ProgramState;

// A small window that asks for one text: built from its design in twips, scaled once built,
// and putting the focus into its text box whenever it becomes active.
class TextEntryWindow : public QDialog
{
    Q_OBJECT

protected:
    TextEntryWindow(const char *name, const QString &caption, const QSize &designTwips, QWidget *parent);

    // The area below the menu bar, where the design places the controls.
    QWidget *client() const { return m_client; }
    // The text box the window is about, typing at most maxLength characters.
    void setTextBox(EightBitLineEdit *box, int maxLength);
    // A menu bar whose only item closes the window.
    QAction *addExitMenu(const char *name);

    void scaleToScreen(const ProgramState &state, Platform &platform);

    bool event(QEvent *event) override;

private:
    QWidget *m_client = nullptr;
    EightBitLineEdit *m_textBox = nullptr;
};
