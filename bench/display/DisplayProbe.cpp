/*
 * Answers a request file, dropped in a watched folder, with a tab-separated report of the windows
 * on show and what can be clicked in them. The constructor starts the watch, a change in the
 * folder leads to answerRequest, and that passes each visible top-level window to describe.
 * Positions are centres in global coordinates, so a reader can click them without knowing the
 * window's own place. The report appears in one step once it is whole, because the reader takes
 * its existence as the answer.
 */
#include "display/DisplayProbe.h"

#include "display/ProbeFiles.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QTextStream>
#include <QWidget>

namespace {

QString centre(const QPoint &point)
{
    return QStringLiteral("%1\t%2").arg(point.x()).arg(point.y());
}

// A menu bar's or an open menu's items, by their object name or else their caption.
void describeActions(QTextStream &out, QWidget *widget)
{
    // QMenuBar and QMenu each have their own actionGeometry and share none through QWidget. The
    // cast is unchecked, so callers may pass a menu bar or a menu and nothing else.
    const auto geometryOf = [widget](QAction *action) {
        if (auto *bar = qobject_cast<QMenuBar *>(widget))
            return bar->actionGeometry(action);
        return static_cast<QMenu *>(widget)->actionGeometry(action);
    };
    for (QAction *action : widget->actions()) {
        const QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
        out << "action\t" << name << '\t' << centre(widget->mapToGlobal(geometryOf(action).center())) << '\n';
    }
}

// Where a slider's handle is: a press there gives the slider the focus and moves nothing.
QPoint handleCentre(const QAbstractSlider *slider)
{
    // Filled by hand because Qt keeps a slider's own initStyleOption protected. The style works
    // out the handle's rectangle from the range and position set here.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return slider->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, slider)
        .center();
}

} // namespace

DisplayProbe::DisplayProbe(QObject *parent)
    : QObject(parent), m_folder(qEnvironmentVariable(ProbeFiles::folderVariable))
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    // Without the folder variable nothing is watched, and the probe stays idle.
    if (m_folder.isEmpty())
        return;
    m_watcher.addPath(m_folder);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DisplayProbe::answerRequest);
}

void DisplayProbe::answerRequest()
{
    const QDir folder(m_folder);
    // Removing the request doubles as the test for one: the folder also changes when the report is
    // written or the request goes, and those signals end here.
    if (!QFile::remove(folder.filePath(QLatin1String(ProbeFiles::request))))
        return;
    // Written under a temporary name and renamed by commit, so a reader that polls for the report
    // never opens half of it.
    QSaveFile file(folder.filePath(QLatin1String(ProbeFiles::report)));
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            describe(out, window);
    // The stream has its own buffer, which must reach the file before commit.
    out.flush();
    file.commit();
}

void DisplayProbe::describe(QTextStream &out, QWidget *window)
{
    const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
    out << "window\t" << window->objectName() << '\t' << window->winId() << '\t' << frame.width() << '\t'
        << frame.height() << '\t' << (window->isActiveWindow() ? 1 : 0) << '\n';
    if (qobject_cast<QMenu *>(window))
        describeActions(out, window);
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        describeActions(out, bar);
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisible() && !button->objectName().isEmpty())
            out << "control\t" << button->objectName() << '\t'
                << centre(button->mapToGlobal(button->rect().center())) << '\t' << button->text() << '\n';
    // The closing tab leaves an empty caption, so these lines have the same fields as a button's.
    for (QAbstractSlider *slider : window->findChildren<QAbstractSlider *>())
        if (slider->isVisible() && !slider->objectName().isEmpty())
            out << "control\t" << slider->objectName() << '\t'
                << centre(slider->mapToGlobal(handleCentre(slider))) << "\t\n";
}
