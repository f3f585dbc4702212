#include "gui/views/NewsStoryWindow.h"

#include "gui/document/ProgramState.h"
#include "gui/widgets/WindowScaler.h"
#include "core/scaling/WindowScaling.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/Clipboard.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/texttools/ClipboardCommands.h"
#include "gui/views/ControlSetup.h"
#include "gui/views/NewsStory.h"
#include "gui/views/StoryPictures.h"
#include "core/scaling/WindowPlacement.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

using ControlSetup::fill;
using ControlSetup::place;

constexpr double designPoints = 8.25;
constexpr double largeHeadlinePoints = 9.75;
constexpr double captionPoints = 9.75;
const QColor magenta(255, 0, 255);
const QColor sidebarGrey(192, 192, 192);

QString shown(const std::string &fileText) { return ControlText::toControlText(fileText); }

} // namespace

NewsStoryWindow::NewsStoryWindow(MainWindow &main, Platform &platform, const StoryText::RandomDraw &draw, QWidget *parent)
    : QDialog(parent), m_platform(platform), m_twipsPerPixel(platform.screen.twipsPerPixel())
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("News Story"));

    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menubar"));
    menuexit = menuBar->addAction(QStringLiteral("E&xit"));
    menuexit->setObjectName(QStringLiteral("menuexit"));
    menucopy = menuBar->addAction(QStringLiteral("&Copy"));
    menucopy->setObjectName(QStringLiteral("menucopy"));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    fill(client, magenta, Qt::black);
    WindowScaler::design(client, QRect(0, 0, 9465, 6525), designPoints);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    createControls(client);
    connect(menuexit, &QAction::triggered, this, &QDialog::reject);
    connect(menucopy, &QAction::triggered, this, &NewsStoryWindow::copyArticle);

    // Placed rather than stretched: the page keeps its design size on every screen.
    WindowScaler::scale(this, WindowScaling(640, 480), m_twipsPerPixel);
    client->setMinimumSize(client->size());
    ProgramState &state = main.state();
    placeOnScreen(state);

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_page = NewsStory::write(main.shownDocument(), state, draw);
    showPage();
    QGuiApplication::restoreOverrideCursor();
}

void NewsStoryWindow::createControls(QWidget *client)
{
    Label2 = addLabel(client, "Label2", {240, 915, 9135, 45});
    Label6 = addLabel(client, "Label6", {6660, 1080, 45, 2985});
    Label7 = addLabel(client, "Label7", {7080, 3570, 1815, 30});
    Label9 = addLabel(client, "Label9", {7200, 4680, 2175, 45});
    for (QLabel *block : {Label2, Label6, Label7, Label9})
        fill(block, Qt::black);

    Label3 = addLabel(client, "Label3", {240, 0, 9255, 735}, 22.5, WindowScaler::serifFamily());
    Line1 = addLine(client, "Line1", {360, 480}, {9360, 480});
    Label8 = addLabel(client, "Label8", {240, 600, 9255, 375});
    Label1 = addLabel(client, "Label1", {480, 960, 5655, 3255});
    Label11 = addLabel(client, "Label11", {480, 4200, 6135, 2535});
    Line2 = addLine(client, "Line2", {240, 4200}, {6840, 4200});
    Line3 = addLine(client, "Line3", {6840, 4200}, {6840, 6600});

    Label4 = addLabel(client, "Label4", {6480, 3120, 2895, 495}, captionPoints);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4->setText(shown(StoryText::headquartersCaption));
    Label5 = addLabel(client, "Label5", {7080, 3600, 1935, 3135}, captionPoints);

    const QRect pictureBox(7080, 1080, 1815, 2295);
    Picture1 = addLabel(client, "Picture1", pictureBox);
    Picture2 = addLabel(client, "Picture2", pictureBox);
    Picture3 = addLabel(client, "Picture3", pictureBox);
    for (QLabel *picture : {Picture1, Picture2, Picture3})
        picture->setFrameShape(QFrame::Box);
    Picture2->hide();
    Picture3->hide();

    Label12 = addLabel(client, "Label12", {7095, 4935, 105, 1800});
    fill(Label12, QColor(128, 128, 128));
    Label10 = addLabel(client, "Label10", {7200, 5040, 2295, 1695}, 12);
    fill(Label10, sidebarGrey, Qt::black);
    Label10->setText(shown(StoryText::designSidebar));
    Line4 = addLine(client, "Line4", {7080, 4920}, {9465, 4920});
    Line5 = addLine(client, "Line5", {7080, 4920}, {7080, 6735});

    // The page's rules and blocks are read as what they are; its texts by their words.
    for (QLabel *rule : {Label2, Label6, Label7, Label9, Label12})
        AccessibleNames::setEmptyCaptionName(rule, QStringLiteral("Rule"));
    for (QFrame *line : {Line1, Line2, Line3, Line4, Line5})
        line->setAccessibleName(QStringLiteral("Rule"));
    const std::pair<QLabel *, const char *> texts[] = {
        {Label3, "Newspaper name"}, {Label8, "Dateline"},        {Label1, "Article"},
        {Label11, "Second column"}, {Label5, "Picture caption"}, {Label10, "Sidebar"},
    };
    for (const auto &[label, name] : texts)
        AccessibleNames::setEmptyCaptionName(label, QString::fromLatin1(name));
    for (QLabel *picture : {Picture1, Picture2, Picture3})
        AccessibleNames::setEmptyCaptionName(picture, QStringLiteral("Story picture"));
}

QLabel *NewsStoryWindow::addLabel(QWidget *client, const char *name, const QRect &twips, double points, const QString &family)
{
    auto *label = place(new QLabel(client), QString::fromLatin1(name), twips, points, family);
    // Captions are the story's own words: no markup, no mnemonics, wrapped at blanks.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFrame *NewsStoryWindow::addLine(QWidget *client, const char *name, QPoint from, QPoint to)
{
    auto *line = new QFrame(client);
    line->setObjectName(QString::fromLatin1(name));
    fill(line, Qt::black);
    // The page's lines run across or down, one pixel thick.
    const QPoint start = toPixels(from);
    const QPoint end = toPixels(to);
    line->setGeometry(start.x(), start.y(), end.x() - start.x() + 1, end.y() - start.y() + 1);
    return line;
}

QPoint NewsStoryWindow::toPixels(QPoint twips) const
{
    return QPoint(int(std::lround(twips.x() / m_twipsPerPixel)), int(std::lround(twips.y() / m_twipsPerPixel)));
}

void NewsStoryWindow::placeOnScreen(const ProgramState &state)
{
    adjustSize();
    const WindowPlacement placement = WindowPlacement::forScreen(state.screenWidth, state.screenHeight);
    move(toPixels(QPoint(int(placement.leftTwips), int(placement.topTwips))));
    WindowScaler::keepInside(this, m_platform.screen.availableArea());
    if (placement.maximised)
        setWindowState(Qt::WindowMaximized);
}

void NewsStoryWindow::showPage()
{
    Label3->setText(shown(m_page.masthead));
    Label8->setText(shown(m_page.headline));
    QFont headline = Label8->font();
    headline.setBold(true);
    headline.setPointSizeF(m_page.headlineLargeFont ? largeHeadlinePoints : designPoints);
    Label8->setFont(headline);
    Label1->setText(shown(m_page.paragraph1));
    Label11->setText(shown(m_page.paragraph2));
    Line2->setVisible(m_page.frameShown);
    Line3->setVisible(m_page.frameShown);
    Label10->setText(shown(m_page.sidebar));

    const QSize box = Picture1->contentsRect().size();
    const qreal ratio = devicePixelRatioF();
    Picture3->setPixmap(StoryPictures::greyBuilding(box, ratio));
    Picture2->setPixmap(StoryPictures::fallingChart(box, ratio));
    switch (m_page.picture) {
    case StoryPicture::ColourfulBuilding:
        Picture1->setPixmap(StoryPictures::colourfulBuilding(box, ratio));
        break;
    case StoryPicture::GreyBuilding:
        Picture1->setPixmap(Picture3->pixmap());
        break;
    case StoryPicture::FallingChart:
        Picture1->setPixmap(Picture2->pixmap());
        break;
    }
}

bool NewsStoryWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        showPictureCaption();
    return QDialog::event(event);
}

void NewsStoryWindow::showPictureCaption()
{
    Label4->setText(shown(m_page.captionFirstLine));
    Label5->setText(shown(m_page.captionSecondLine));
}

void NewsStoryWindow::copyArticle()
{
    ClipboardCommands::copyWrapped(m_platform.clipboard, StoryText::article(m_page));
    m_platform.dialogs.message(QStringLiteral("The article is copied to the Windows Clipboard"),
                               MessageIcon::Information, MessageButtons::Ok);
}

void NewsStoryWindow::storyCommand(MainWindow &main, Platform &platform)
{
    NewsStory::prepareBylineCopy(main.state());
    NewsStoryWindow window(main, platform, {}, &main);
    window.exec();
    // Requests and refreshes run once the story has closed, on every platform.
    main.activationHandling();
}
