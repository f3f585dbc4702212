#include "gui/views/HelpWindow.h"

#include "gui/app/ProgramState.h"
#include "gui/app/WindowScaler.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/views/ControlSetup.h"
#include "gui/views/HelpPictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<HelpWindow> loadedHelp;

const QString moreCaption = QStringLiteral("&More");
const QString whatsNewCaption = QStringLiteral("&What's New");
const QString backCaption = QStringLiteral("&Back");
const QColor windowGreen(192, 255, 192);
const QColor noteGrey(192, 192, 192);
const QColor titleGrey(128, 128, 128);

QString helpText(const char *name)
{
    QFile file(QStringLiteral(":/help/%1.txt").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

HelpWindow &HelpWindow::showHelp(MainWindow &main, Platform &platform)
{
    HelpWindow &help = loadFor(main, platform);
    help.bringForward();
    return help;
}

HelpWindow &HelpWindow::showGraphPage(MainWindow &main, Platform &platform)
{
    HelpWindow &help = loadFor(main, platform);
    help.turnToGraphPage();
    help.bringForward();
    return help;
}

void HelpWindow::unload()
{
    if (loadedHelp)
        loadedHelp->close();
}

HelpWindow *HelpWindow::loaded()
{
    return loadedHelp;
}

HelpWindow &HelpWindow::loadFor(MainWindow &main, Platform &platform)
{
    if (!loadedHelp)
        loadedHelp = new HelpWindow(main, platform);
    return *loadedHelp;
}

HelpWindow::HelpWindow(MainWindow &main, Platform &platform) : m_main(main), m_client(new QWidget(this))
{
    setObjectName(QStringLiteral("helpform"));
    setWindowTitle(QStringLiteral("Tallowby Help"));
    // A window of its own, not kept above the main window; the main window closes it when it goes.
    setAttribute(Qt::WA_DeleteOnClose);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    ControlSetup::fill(m_client, windowGreen);
    WindowScaler::design(this, QRect(1590, 660, 7950, 6480), 8.25);

    Label2 = addText("Label2", {240, 120, 2535, 375}, QStringLiteral("Project Assessment"), 12);
    Label2->setAlignment(Qt::AlignCenter);
    ControlSetup::fill(Label2, titleGrey, Qt::white);
    Command1 = ControlSetup::place(new QPushButton(moreCaption, m_client), QStringLiteral("Command1"),
                                   {3240, 120, 1215, 495});
    Command2 = ControlSetup::place(new QPushButton(whatsNewCaption, m_client), QStringLiteral("Command2"),
                                   {4920, 120, 1335, 495});

    Label7 =
        addText("Label7", {240, 840, 7575, 255},
                QStringLiteral("Check out the STORY! It changes as your file settings and text change. "));
    Label1 = addText("Label1", {360, 1320, 7215, 4695}, helpText("overview"));
    // The links note stands over the foot of the overview, on its own grey.
    Label6 = addText("Label6", {240, 4440, 7575, 1935}, helpText("links"));
    for (QLabel *note : {Label7, Label6})
        ControlSetup::fill(note, noteGrey);
    Label3 = addText("Label3", {360, 720, 7335, 4695}, helpText("settings"));
    Label5 = addText("Label5", {360, 4080, 4935, 1935}, helpText("tools"));
    Picture2 = addPicture("Picture2", {5400, 3360, 2415, 2895});
    WindowScaler::setTag(Picture2, QStringLiteral("ignore"));
    Label8 = addText("Label8", {840, 3000, 5895, 4575}, helpText("whatsnew"));
    Picture1 = addPicture("Picture1", {1800, 720, 4095, 2175});
    Label4 = addText(
        "Label4", {360, 1920, 6615, 1575},
        QStringLiteral("You can set up a graph for this file. Modify the graph by choosing Window/Design. "
                       "View the graph by choosing Window/Show. When in Design mode, use the \"spin\" "
                       "buttons (arrows) to change the heights of the bars in the graph, and fill in the "
                       "blanks as needed. If all three bars of any given color are set to zero, then "
                       "that color will not display."));
    AccessibleNames::setEmptyCaptionName(Picture1, QStringLiteral("New features picture"));
    AccessibleNames::setEmptyCaptionName(Picture2, QStringLiteral("Building picture"));
    for (QWidget *later :
         std::initializer_list<QWidget *>{Label3, Label5, Picture2, Label8, Picture1, Label4})
        later->hide();

    menuexit = menuBar()->addAction(QStringLiteral("E&xit"));
    menuexit->setObjectName(QStringLiteral("menuexit"));
    connect(menuexit, &QAction::triggered, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &HelpWindow::switchMore);
    connect(Command2, &QPushButton::clicked, this, &HelpWindow::switchWhatsNew);

    const ProgramState &state = main.state();
    WindowScaler::scale(this, WindowScaling(state.screenWidth, state.screenHeight),
                        platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, platform.screen.availableArea());
    setFixedSize(size());
    Picture2->setPixmap(HelpPictures::greyBuilding(Picture2->size(), devicePixelRatioF()));
    Picture1->setPixmap(HelpPictures::newFeatures(Picture1->size(), devicePixelRatioF()));
}

QLabel *HelpWindow::addText(const char *name, const QRect &twips, const QString &text, double points)
{
    auto *label = ControlSetup::place(new QLabel(text, m_client), QLatin1String(name), twips, points);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *HelpWindow::addPicture(const char *name, const QRect &twips)
{
    return ControlSetup::place(new QLabel(m_client), QLatin1String(name), twips);
}

void HelpWindow::bringForward()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Help goes away once the user turns to another window of the program; turning to another
    // program leaves it open, and a window that never became active is not closed either.
    if (isActiveWindow())
        m_hasBeenActive = true;
    else if (m_hasBeenActive && QApplication::activeWindow())
        close();
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // Unloaded from now on, even before Qt gets round to deleting it.
    if (loadedHelp != this)
        return;
    loadedHelp = nullptr;
    m_main.modelessWindowClosed();
}

void HelpWindow::setFirstPageVisible(bool visible)
{
    for (QLabel *label : {Label7, Label6, Label1})
        label->setVisible(visible);
}

void HelpWindow::switchMore()
{
    const bool toMore = Command1->text() == moreCaption;
    Picture2->setVisible(toMore);
    Command2->setVisible(!toMore);
    Command1->setText(toMore ? backCaption : moreCaption);
    setFirstPageVisible(!toMore);
    Label3->setVisible(toMore);
    Label5->setVisible(toMore);
}

void HelpWindow::switchWhatsNew()
{
    const bool toWhatsNew = Command2->text() == whatsNewCaption;
    Picture1->setVisible(toWhatsNew);
    Command1->setVisible(!toWhatsNew);
    Command2->setText(toWhatsNew ? backCaption : whatsNewCaption);
    setFirstPageVisible(!toWhatsNew);
    Label8->setVisible(toWhatsNew);
}

void HelpWindow::turnToGraphPage()
{
    Label1->hide();
    Label2->setText(QStringLiteral("Bar Graph"));
    Label3->hide();
    Label4->show();
    for (QWidget *other : std::initializer_list<QWidget *>{Command1, Label6, Label7, Label8, Command2})
        other->hide();
}
