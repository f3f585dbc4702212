#pragma once

#include <QDialog>

class QListWidget;
class MainWindowInterface;
struct Platform;

// The files opened in this run; choosing one asks the main window to open it.
class HistoryDialog : public QDialog
{
    Q_OBJECT

public:
    HistoryDialog(MainWindowInterface &main, Platform &platform, QWidget *parent = nullptr);

private:
    void choose();

    MainWindowInterface &m_main;
    Platform &m_platform;
    QListWidget *m_fileList = nullptr;
};
