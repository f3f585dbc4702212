#pragma once

#include "core/story/StoryPage.h"
#include "core/story/StoryText.h"

#include <QDialog>

#include <memory>

class QFrame;
class QLabel;
class MainWindowInterface;
struct Platform;
struct ProgramState;

// The news story: a front page about the project, written anew each time the window loads.
class NewsStoryWindow : public QDialog
{
    Q_OBJECT

public:
    // Loads the window (see load); it is not shown yet.
    NewsStoryWindow(MainWindowInterface &main, Platform &platform, const StoryText::RandomDraw &draw = {},
                    QWidget *parent = nullptr);

    // Window, News Story: shortens the byline copy, then shows a page composed anew until it is
    // closed. The window is built at the first opening and kept, hidden, for the next ones.
    static void storyCommand(MainWindowInterface &main, Platform &platform,
                             std::unique_ptr<NewsStoryWindow> &kept);

    // What every opening does, whether the window is new or kept: placed where the screen puts
    // a new one, nothing focused, and the page composed from the main window's current values.
    void load(const StoryText::RandomDraw &draw = {});

    const StoryPage &page() const { return m_page; }

protected:
    bool event(QEvent *event) override;

private:
    void createControls(QWidget *client);
    void placeOnScreen(const ProgramState &state);
    void showPicture();
    void showPage();
    void showPictureCaption();
    void copyArticle();

    QPoint toPixels(QPoint twips) const;

    MainWindowInterface &m_main;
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
