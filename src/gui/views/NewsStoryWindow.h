#pragma once

#include "core/story/StoryPage.h"
#include "core/story/StoryText.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPixmap;
class MainWindowInterface;
struct Platform;
struct ProgramState;

// The news story: a front page about the project, written anew each time the window loads.
class NewsStoryWindow : public QDialog
{
    Q_OBJECT

public:
    // Composes the page from the main window's current values; the window is not shown yet.
    NewsStoryWindow(MainWindowInterface &main, Platform &platform, const StoryText::RandomDraw &draw = {},
                    QWidget *parent = nullptr);

    // Window, News Story: shortens the byline copy, then shows the page until it is closed.
    static void storyCommand(MainWindowInterface &main, Platform &platform);

    const StoryPage &page() const { return m_page; }

protected:
    bool event(QEvent *event) override;

private:
    void createControls(QWidget *client);
    void placeOnScreen(const ProgramState &state);
    void showPage();
    // The page's picture comes from the stock picture given, which now holds it.
    void showStockPicture(QLabel *stock, const QPixmap &image);
    void showPictureCaption();
    void copyArticle();

    QPoint toPixels(QPoint twips) const;

    Platform &m_platform;
    double m_twipsPerPixel;
    StoryPage m_page;

    QLabel *m_mastheadLabel = nullptr;
    QLabel *m_headlineLabel = nullptr;
    QLabel *m_articleLabel = nullptr;
    QLabel *m_secondColumnLabel = nullptr;
    QFrame *m_frameTop = nullptr;
    QFrame *m_frameSide = nullptr;
    QLabel *m_captionTitle = nullptr;
    QLabel *m_captionText = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_chartPicture = nullptr;
    QLabel *m_greyBuildingPicture = nullptr;
    QLabel *m_sidebarLabel = nullptr;
};
