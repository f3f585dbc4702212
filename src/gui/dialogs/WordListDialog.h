#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class MainWindowInterface;
struct Platform;

// Every distinct word of four or more letters in the document; one can be searched for.
class WordListDialog : public QDialog
{
    Q_OBJECT

public:
    WordListDialog(MainWindowInterface &main, Platform &platform, QWidget *parent = nullptr);

    // Loads the window again for another opening, as the constructor loads it for its first:
    // a window kept built between openings opens as a new one would, and scans again.
    void load();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void scan();
    void findWord();
    void tell(const char *text);

    MainWindowInterface &m_main;
    Platform &m_platform;
    bool m_scanned = false;
    QListWidget *m_wordList = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_waitLabel = nullptr;
};
