#pragma once

#include <QMainWindow>
#include <QString>

class QLabel;
class QPushButton;
class MainWindowInterface;
struct Platform;

// "Tallowby Help": fixed help pages beside the main window. Once loaded it keeps its page,
// the graph page included, until it is closed.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The main window owns it and makes a fresh one for each opening once this one has closed.
    HelpWindow(MainWindowInterface &main, Platform &platform);

    void bringForward();
    // The graph page, kept until the window closes.
    void turnToGraphPage();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    static constexpr double textPoints = 9.75;

    void createControls();
    void setFirstPageVisible(bool visible);
    void switchMore();
    void switchWhatsNew();

    MainWindowInterface &m_main;
    QWidget *m_client;
    bool m_hasBeenActive = false;
    // The More and What's New pages, each left again by its Back button.
    bool m_moreShown = false;
    bool m_whatsNewShown = false;

    QLabel *m_titleLabel = nullptr;
    QPushButton *m_moreButton = nullptr;
    QPushButton *m_whatsNewButton = nullptr;
    QLabel *m_storyNote = nullptr;
    QLabel *m_overviewText = nullptr;
    QLabel *m_linksNote = nullptr;
    QLabel *m_settingsText = nullptr;
    QLabel *m_toolsText = nullptr;
    QLabel *m_buildingPicture = nullptr;
    QLabel *m_whatsNewText = nullptr;
    QLabel *m_newFeaturesPicture = nullptr;
    QLabel *m_graphText = nullptr;
};
