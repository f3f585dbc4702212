/*
 * Common base for the small one-text windows. A derived constructor adds its controls to the
 * client area, names its text box with setTextBox and calls scaleToScreen last; from then on the
 * size is fixed and each activation puts the focus in that box.
 */
#include "gui/dialogs/TextEntryWindow.h"

#include "gui/document/ProgramState.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/FocusRing.h"
#include "gui/widgets/MenuBarKey.h"
#include "gui/widgets/ReadingOrder.h"
#include "gui/widgets/WindowScaler.h"

#include <QEvent>
#include <QMenuBar>
#include <QVBoxLayout>

TextEntryWindow::TextEntryWindow(const char *name, const QString &caption, const QSize &designTwips,
                                 QWidget *parent)
    : QDialog(parent), m_client(new QWidget(this))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    WindowScaler::design(this, QRect(QPoint(0, 0), designTwips), 8.25);
    m_client->setObjectName(QStringLiteral("client"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_client);
}

void TextEntryWindow::setTextBox(EightBitLineEdit *box, int maxLength)
{
    m_textBox = box;
    m_textBox->setTypingLimit(maxLength);
}

QAction *TextEntryWindow::addExitMenu(const char *name)
{
    auto *bar = new QMenuBar(this);
    MenuBarKey::add(*bar);
    bar->setObjectName(QStringLiteral("menubar"));
    // The layout keeps the bar outside the client widget, so the design positions of the controls
    // count from below the menu.
    layout()->setMenuBar(bar);
    return DesignedControls::addAction(bar, name, QStringLiteral("E&xit"));
}

void TextEntryWindow::scaleToScreen(const ProgramState &state, Platform &platform)
{
    // The window is scaled before it is moved inside the available area, since the fit depends on
    // the final size; that size is then frozen.
    WindowScaler::scale(this, WindowScaling(state.screenWidth, state.screenHeight),
                        platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, platform.screen.availableArea());
    setFixedSize(size());
    // Scaled last of all, once every control is made.
    ReadingOrder::apply(*this);
    FocusRing::follow(*this);
}

bool TextEntryWindow::event(QEvent *event)
{
    // A window that has not called setTextBox has no box to focus. The event still goes on to
    // QDialog, which does its own work on activation.
    if (event->type() == QEvent::WindowActivate && m_textBox)
        m_textBox->setFocus();
    return QDialog::event(event);
}
