#include "gui/dialogs/TextEntryWindow.h"

#include "gui/app/ProgramState.h"
#include "gui/app/WindowScaler.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"

#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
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

void TextEntryWindow::place(QWidget *control, const char *name, const QRect &twips)
{
    control->setObjectName(QString::fromLatin1(name));
    WindowScaler::design(control, twips);
}

QLabel *TextEntryWindow::addLabel(const char *name, const QRect &twips, const QString &caption)
{
    auto *label = add<QLabel>(name, twips);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(caption);
    return label;
}

QPushButton *TextEntryWindow::addButton(const char *name, const QRect &twips, const QString &caption)
{
    auto *button = add<QPushButton>(name, twips);
    button->setText(caption);
    return button;
}

EightBitLineEdit *TextEntryWindow::addTextBox(const char *name, const QRect &twips, int maxLength)
{
    m_textBox = add<EightBitLineEdit>(name, twips);
    m_textBox->setTypingLimit(maxLength);
    return m_textBox;
}

QAction *TextEntryWindow::addExitMenu()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menubar"));
    layout()->setMenuBar(bar);
    QAction *exit = bar->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("menuexit"));
    return exit;
}

void TextEntryWindow::scaleToScreen(const ProgramState &state, Platform &platform)
{
    WindowScaler::scale(this, WindowScaling(state.screenWidth, state.screenHeight), platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, platform.screen.availableArea());
    setFixedSize(size());
}

bool TextEntryWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_textBox)
        m_textBox->setFocus();
    return QDialog::event(event);
}
