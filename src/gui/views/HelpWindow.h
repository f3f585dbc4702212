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
    // Both load the one help window if it is not loaded yet and bring it forward.
    static HelpWindow &showHelp(MainWindowInterface &main, Platform &platform);
    static HelpWindow &showGraphPage(MainWindowInterface &main, Platform &platform);
    // Closes the help window, if loaded, and deletes it: for the main window that it refers to as
    // that goes.
    static void unload();
    static HelpWindow *loaded();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    HelpWindow(MainWindowInterface &main, Platform &platform);
    static HelpWindow &loadFor(MainWindowInterface &main, Platform &platform);

    static constexpr double textPoints = 9.75;

    void createControls();
    void bringForward();
    void setFirstPageVisible(bool visible);
    void switchMore();
    void switchWhatsNew();
    void turnToGraphPage();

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
