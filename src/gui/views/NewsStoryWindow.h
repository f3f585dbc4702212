#pragma once

#include "core/story/StoryPage.h"
#include "core/story/StoryText.h"

#include <QDialog>

class QAction;
class QFrame;
class QLabel;
class MainWindow;
struct Platform;
struct ProgramState;

// The news story: a front page about the project, written anew each time the window loads.
class NewsStoryWindow : public QDialog
{
    Q_OBJECT

public:
    // Composes the page from the main window's current values; the window is not shown yet.
    NewsStoryWindow(MainWindow &main, Platform &platform, const StoryText::RandomDraw &draw = {}, QWidget *parent = nullptr);

    // Window, News Story: shortens the byline copy, then shows the page until it is closed.
    static void storyCommand(MainWindow &main, Platform &platform);

    const StoryPage &page() const { return m_page; }

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12;
    QLabel *Picture1, *Picture2, *Picture3;
    QFrame *Line1, *Line2, *Line3, *Line4, *Line5;
    QAction *menuexit, *menucopy;

protected:
    bool event(QEvent *event) override;

private:
    void createControls(QWidget *client);
    void placeOnScreen(const ProgramState &state);
    void showPage();
    void showPictureCaption();
    void copyArticle();

    QLabel *addLabel(QWidget *client, const char *name, const QRect &twips, double points = 0,
                     const QString &family = QString());
    QFrame *addLine(QWidget *client, const char *name, QPoint from, QPoint to);
    QPoint toPixels(QPoint twips) const;

    Platform &m_platform;
    double m_twipsPerPixel;
    StoryPage m_page;
};
