#pragma once

#include <QDialog>

class EightBitLineEdit;
class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
struct Platform;
struct ProgramState;

// A small window that asks for one text: built from its design in twips, scaled once built,
// and putting the focus into its text box whenever it becomes active.
class TextEntryWindow : public QDialog
{
    Q_OBJECT

protected:
    TextEntryWindow(const char *name, const QString &caption, const QSize &designTwips, QWidget *parent);

    template <typename Control> Control *add(const char *name, const QRect &twips)
    {
        auto *control = new Control(m_client);
        place(control, name, twips);
        return control;
    }
    QLabel *addLabel(const char *name, const QRect &twips, const QString &caption);
    QPushButton *addButton(const char *name, const QRect &twips, const QString &caption);
    // The text box the window is about; labels given as its buddy show "&&" as one "&".
    EightBitLineEdit *addTextBox(const char *name, const QRect &twips, int maxLength);
    // A menu bar whose only item closes the window; the design places controls below it.
    QAction *addExitMenu();

    void scaleToScreen(const ProgramState &state, Platform &platform);

    bool event(QEvent *event) override;

private:
    void place(QWidget *control, const char *name, const QRect &twips);

    QWidget *m_client;
    EightBitLineEdit *m_textBox = nullptr;
};
