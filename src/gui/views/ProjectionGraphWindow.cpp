#include "gui/views/ProjectionGraphWindow.h"

#include "gui/document/ProgramState.h"
#include "gui/widgets/WindowScaler.h"
#include "core/document/FieldText.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/widgets/SpinButton.h"
#include "gui/views/ControlSetup.h"
#include "core/graph/GraphRules.h"
#include "gui/views/HelpWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QToolButton>

namespace {

QPointer<ProjectionGraphWindow> loadedGraph;

const QColor windowGrey(192, 192, 192);
const QColor titleGrey(224, 224, 224);
const QColor barColours[GraphRules::colourCount] = {QColor(255, 0, 0), QColor(255, 255, 0),
                                                    QColor(0, 0, 255)};
constexpr int barLefts[GraphRules::barCount] = {2160, 2520, 2880, 3960, 4320, 4680, 5760, 6120, 6480};
constexpr int groupLefts[3] = {2160, 3960, 5760};
constexpr int legendTops[GraphRules::colourCount] = {120, 480, 840};
constexpr double legendPoints = 9.75;
constexpr double titlePoints = 12;

QString arrayName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLabel *addLabel(QWidget *parent, const QString &name, const QRect &twips, double points = 0)
{
    auto *label = ControlSetup::place(new QLabel(parent), name, twips, points);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Lines are drawn one pixel thick (more on a scaled screen) from their design ends.
QFrame *addLine(QWidget *parent, const char *name, const QRect &twips)
{
    auto *line = ControlSetup::place(new QFrame(parent), QLatin1String(name), twips);
    ControlSetup::fill(line, Qt::black);
    return line;
}

SpinButton *addSpin(QWidget *parent, int bar)
{
    auto *spin = ControlSetup::place(new SpinButton(parent), arrayName("Spin1", bar),
                                     QRect(barLefts[bar], 5640, 255, 375));
    spin->setName(QStringLiteral("Height of bar %1").arg(bar + 1));
    return spin;
}

} // namespace

ProjectionGraphWindow &ProjectionGraphWindow::showFor(MainWindow &main, Platform &platform)
{
    if (!loadedGraph)
        loadedGraph = new ProjectionGraphWindow(main, platform);
    ProjectionGraphWindow &graph = *loadedGraph;
    graph.setWindowState(graph.windowState() & ~Qt::WindowMinimized);
    graph.show();
    graph.raise();
    graph.activateWindow();
    // Activation brings show mode too, but not on every platform when the window is active already.
    graph.showMode();
    return graph;
}

void ProjectionGraphWindow::documentReplaced()
{
    if (loadedGraph)
        loadedGraph->reload();
}

void ProjectionGraphWindow::unload()
{
    if (loadedGraph)
        loadedGraph->close();
}

void ProjectionGraphWindow::writeOpenTexts(ProjectRecord &record)
{
    if (loadedGraph)
        loadedGraph->writeTexts(record);
}

ProjectionGraphWindow *ProjectionGraphWindow::loaded()
{
    return loadedGraph;
}

ProjectionGraphWindow::ProjectionGraphWindow(MainWindow &main, Platform &platform) : m_main(main), m_platform(platform)
{
    setObjectName(QStringLiteral("proj"));
    setWindowTitle(QStringLiteral("Projections"));
    // A window of its own, not kept above the main window; the main window closes it when it goes.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    ControlSetup::fill(this, windowGrey);
    WindowScaler::design(this, QRect(0, 0, 9525, 6630), 8.25);

    createBars(client);
    createAxis(client);
    createTexts(client);
    createMenus();

    const ProgramState &state = m_main.state();
    WindowScaler::scale(this, WindowScaling(state.screenWidth, state.screenHeight),
                        m_platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, m_platform.screen.availableArea());
    setWindowState(Qt::WindowMaximized);
    m_fullBarHeight = Label1[0]->height();
    m_barBaseTop = Label1[0]->y();

    fillFromDocument();
    for (QWidget *spin : Spin1)
        spin->show();
    hideEmptyColours();
}

void ProjectionGraphWindow::createBars(QWidget *client)
{
    for (int bar = 0; bar < GraphRules::barCount; ++bar) {
        Label1[bar] = addLabel(client, arrayName("Label1", bar), QRect(barLefts[bar], 1320, 375, 4695));
        AccessibleNames::setEmptyCaptionName(Label1[bar], QStringLiteral("Bar %1").arg(bar + 1));
        ControlSetup::fill(Label1[bar], barColours[bar % GraphRules::colourCount]);
    }
    // The arrows stand over the foot of the bars, so they come after them.
    for (int bar = 0; bar < GraphRules::barCount; ++bar) {
        Spin1[bar] = addSpin(client, bar);
        connect(Spin1[bar]->upArrow(), &QToolButton::clicked, this,
                [this, bar] { stepBar(bar, GraphRules::stepUp); });
        connect(Spin1[bar]->downArrow(), &QToolButton::clicked, this,
                [this, bar] { stepBar(bar, GraphRules::stepDown); });
    }
    for (int colour = 0; colour < GraphRules::colourCount; ++colour) {
        colorlab[colour] =
            addLabel(client, arrayName("colorlab", colour), QRect(6120, legendTops[colour], 495, 255));
        AccessibleNames::setEmptyCaptionName(colorlab[colour],
                                             QStringLiteral("Colour %1 key").arg(colour + 1));
        ControlSetup::fill(colorlab[colour], barColours[colour]);
    }
}

void ProjectionGraphWindow::createAxis(QWidget *client)
{
    Line1 = addLine(client, "Line1", QRect(1080, 600, 15, 5400));
    Line2 = addLine(client, "Line2", QRect(840, 1320, 480, 15));
    Line5 = addLine(client, "Line5", QRect(840, 2640, 480, 15));
    Line3 = addLine(client, "Line3", QRect(840, 3720, 480, 15));
    Line4 = addLine(client, "Line4", QRect(840, 4800, 480, 15));
    Line1->setAccessibleName(QStringLiteral("Axis"));
    for (QFrame *tick : {Line2, Line5, Line3, Line4})
        tick->setAccessibleName(QStringLiteral("Axis mark"));
}

ProjectionGraphWindow::GraphText ProjectionGraphWindow::addText(QWidget *client, const TextDesign &design,
                              std::function<std::string &(ProjectRecord &)> field)
{
    auto *box =
        ControlSetup::place(new EightBitLineEdit(client), design.boxName, design.boxTwips, design.points);
    box->setTypingLimit(design.maxLength);
    QLabel *shown = addLabel(client, design.labelName, design.labelTwips, design.points);
    ControlSetup::fill(shown, windowGrey);
    // Show mode always has the latest text; loading restores the changed flag afterwards.
    connect(box, &QLineEdit::textChanged, this, [this, shown](const QString &text) {
        shown->setText(text);
        m_main.markChanged();
    });
    // The box and the label that shows its text in show mode are read by what they hold.
    box->setAccessibleName(design.accessibleName);
    AccessibleNames::setEmptyCaptionName(shown, design.accessibleName);
    m_texts.push_back({box, shown, std::move(field)});
    return m_texts.back();
}

void ProjectionGraphWindow::createTexts(QWidget *client)
{
    const GraphText title = addText(client,
                                    {QStringLiteral("Text2"), QStringLiteral("Label2"),
                                     QRect(120, 120, 5895, 420), QRect(120, 120, 5895, 375), 40, titlePoints,
                                     QStringLiteral("Graph title")},
                                    [](ProjectRecord &record) -> std::string & { return record.graphtitle; });
    Text2 = title.box;
    Label2 = title.shown;
    ControlSetup::fill(Label2, titleGrey);
    for (int i = 0; i < 2; ++i) {
        const GraphText axis = addText(
            client,
            {arrayName("Textvert", i), arrayName("Labelvert", i), QRect(120, i == 0 ? 1080 : 3600, 735, 375),
             QRect(120, i == 0 ? 1200 : 3600, 735, 375), 7, 0, QStringLiteral("Vertical label %1").arg(i + 1)},
            [i](ProjectRecord &record) -> std::string & { return record.vertlabel[i]; });
        Textvert[i] = axis.box;
        Labelvert[i] = axis.shown;
    }
    for (int i = 0; i < 3; ++i) {
        const GraphText group = addText(
            client,
            {arrayName("Text1", i), arrayName("labelhoriz", i), QRect(groupLefts[i], 6120, 1215, 285),
             QRect(groupLefts[i], 6120, 1215, 255), 10, 0, QStringLiteral("Group label %1").arg(i + 1)},
            [i](ProjectRecord &record) -> std::string & { return record.horizlabel[i]; });
        Text1[i] = group.box;
        labelhoriz[i] = group.shown;
    }
    for (int i = 0; i < GraphRules::colourCount; ++i) {
        const GraphText legend = addText(
            client,
            {arrayName("graphlabel", i), arrayName("graphlabelshow", i), QRect(6720, legendTops[i], 2655, 360),
             QRect(6720, legendTops[i], 2535, 255), 25, legendPoints, QStringLiteral("Legend %1").arg(i + 1)},
            [i](ProjectRecord &record) -> std::string & { return record.legendlabel[i]; });
        graphlabel[i] = legend.box;
        graphlabelshow[i] = legend.shown;
    }
}

void ProjectionGraphWindow::createMenus()
{
    menuexit = menuBar()->addAction(QStringLiteral("E&xit"));
    menuexit->setObjectName(QStringLiteral("menuexit"));
    menuwindow = menuBar()->addMenu(QStringLiteral("&Window"));
    menuwindow->setObjectName(QStringLiteral("menuwindow"));
    AccessibleNames::nameAfterTitle(menuwindow);
    menudesign = menuwindow->addAction(QStringLiteral("&Design"));
    menudesign->setObjectName(QStringLiteral("menudesign"));
    menushow = menuwindow->addAction(QStringLiteral("&Show"));
    menushow->setObjectName(QStringLiteral("menushow"));
    menuhelp = menuBar()->addAction(QStringLiteral("&Help"));
    menuhelp->setObjectName(QStringLiteral("menuhelp"));

    connect(menuexit, &QAction::triggered, this, &ProjectionGraphWindow::writeTextsAndExit);
    connect(menudesign, &QAction::triggered, this, &ProjectionGraphWindow::designMode);
    connect(menushow, &QAction::triggered, this, &ProjectionGraphWindow::showMode);
    connect(menuhelp, &QAction::triggered, this, [this] { HelpWindow::showGraphPage(m_main, m_platform); });
}

void ProjectionGraphWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showMode();
}

void ProjectionGraphWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // Unloaded from now on, even before Qt gets round to deleting it.
    if (loadedGraph != this)
        return;
    loadedGraph = nullptr;
    m_main.modelessWindowClosed();
}

void ProjectionGraphWindow::fillFromDocument()
{
    ProgramState &state = m_main.state();
    const bool changed = state.changed;
    for (const GraphText &text : m_texts)
        text.box->setFileText(FieldText::trimTrailingBlanks(text.field(state.record)));
    for (int bar = 0; bar < GraphRules::barCount; ++bar)
        placeBar(bar);
    state.changed = changed;
}

void ProjectionGraphWindow::reload()
{
    fillFromDocument();
    showAllColours();
    if (isShowMode())
        showMode();
}

void ProjectionGraphWindow::placeBar(int bar)
{
    const GraphRules::BarPlace place =
        GraphRules::barPlace(m_main.state().record.barheight[bar], m_fullBarHeight, m_barBaseTop);
    QLabel *label = Label1[bar];
    label->setGeometry(label->x(), place.top, label->width(), place.height);
}

void ProjectionGraphWindow::stepBar(int bar, std::int16_t (*step)(std::int16_t))
{
    std::int16_t &value = m_main.state().record.barheight[bar];
    const std::int16_t stepped = step(value);
    if (stepped == value)
        return;
    value = stepped;
    placeBar(bar);
    m_main.markChanged();
}

void ProjectionGraphWindow::showAllColours()
{
    for (QLabel *swatch : colorlab)
        swatch->show();
    for (QLabel *bar : Label1)
        bar->show();
}

void ProjectionGraphWindow::hideEmptyColours()
{
    const GraphRules::BarValues &values = m_main.state().record.barheight;
    for (int colour = 0; colour < GraphRules::colourCount; ++colour) {
        if (!GraphRules::isColourEmpty(values, colour))
            continue;
        for (int bar = colour; bar < GraphRules::barCount; bar += GraphRules::colourCount)
            Label1[bar]->hide();
        colorlab[colour]->hide();
        graphlabelshow[colour]->hide();
    }
}

void ProjectionGraphWindow::setTextsEditable(bool editable)
{
    for (const GraphText &text : m_texts) {
        text.box->setVisible(editable);
        text.shown->setVisible(!editable);
    }
}

bool ProjectionGraphWindow::isShowMode() const
{
    return !menushow->isEnabled();
}

void ProjectionGraphWindow::showMode()
{
    menushow->setEnabled(false);
    menudesign->setEnabled(true);
    for (QWidget *spin : Spin1)
        spin->hide();
    setTextsEditable(false);
    hideEmptyColours();
}

void ProjectionGraphWindow::designMode()
{
    menudesign->setEnabled(false);
    menushow->setEnabled(true);
    showAllColours();
    for (QWidget *spin : Spin1)
        spin->show();
    setTextsEditable(true);
    Text2->setFocus();
}

void ProjectionGraphWindow::writeTexts(ProjectRecord &record) const
{
    for (const GraphText &text : m_texts)
        text.field(record) = text.box->fileText();
}

void ProjectionGraphWindow::writeTextsAndExit()
{
    writeTexts(m_main.state().record);
    close();
}
