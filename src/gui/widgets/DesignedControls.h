#pragma once

#include "gui/platform/AccessibleNames.h"
#include "gui/widgets/AccessKeyButton.h"
#include "gui/widgets/WindowScaler.h"

#include <QAction>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>

#include <cmath>

// The few steps every window takes to build a control from its design: its design name, its
// place in twips and, where it differs from the window's, its font.
namespace DesignedControls {

// The name of one control of a control array: "Label14(0)" ...
inline QString arrayName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A control made by its window (one that takes more than a parent) under its design name.
template <typename Control>
Control *place(Control *control, const QString &name, const QRect &twips, double pointSize = 0,
               const QString &family = QString())
{
    control->setObjectName(name);
    AccessibleNames::install();
    WindowScaler::design(control, twips, pointSize, family);
    return control;
}

template <typename Control>
Control *add(QWidget *parent, const QString &name, const QRect &twips, double pointSize = 0,
             const QString &family = QString())
{
    return place(new Control(parent), name, twips, pointSize, family);
}

// Captions are plain text: an "&" in a name is not a mnemonic on a label.
inline QLabel *addLabel(QWidget *parent, const QString &name, const QRect &twips,
                        const QString &caption = QString(), double pointSize = 0,
                        const QString &family = QString())
{
    auto *label = add<QLabel>(parent, name, twips, pointSize, family);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    return label;
}

// A caption as the design draws it: plain text from the top left, wrapped at blanks.
inline QLabel *addWrappedLabel(QWidget *parent, const QString &name, const QRect &twips,
                               const QString &caption, double pointSize = 0,
                               const QString &family = QString())
{
    auto *label = addLabel(parent, name, twips, caption, pointSize, family);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Its access key clicks it at once.
inline QPushButton *addButton(QWidget *parent, const QString &name, const QRect &twips,
                              const QString &caption)
{
    auto *button = add<AccessKeyButton>(parent, name, twips);
    button->setText(caption);
    return button;
}

// A menu item, or an item straight on a menu bar, under its design name.
inline QAction *addAction(QWidget *menu, const QString &name, const QString &caption)
{
    auto *item = new QAction(caption, menu);
    item->setObjectName(name);
    menu->addAction(item);
    return item;
}

// A menu on a menu bar, or a menu inside another, under its design name; screen readers call it by
// its title.
template <typename Parent> QMenu *addMenu(Parent *parent, const QString &name, const QString &caption)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(name);
    AccessibleNames::nameAfterTitle(menu);
    return menu;
}

inline void setDesignFont(QWidget *control, double pointSize, const QString &family = QString())
{
    WindowScaler::design(control, control->property("designTwips").toRect(), pointSize, family);
}

// A plain coloured ground, with the text colour too when one is given.
inline void fill(QWidget *widget, const QColor &background, const QColor &text = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    if (text.isValid())
        palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A black rule one pixel thick from one end to the other (twips), placed as drawn: a window
// that keeps its design size on every screen lays its rules out once.
inline QFrame *addRule(QWidget *parent, const QString &name, QPoint from, QPoint to, double twipsPerPixel)
{
    auto *rule = new QFrame(parent);
    rule->setObjectName(name);
    fill(rule, Qt::black);
    const auto pixels = [twipsPerPixel](QPoint twips) {
        return QPoint(int(std::lround(twips.x() / twipsPerPixel)),
                      int(std::lround(twips.y() / twipsPerPixel)));
    };
    rule->setGeometry(QRect(pixels(from), pixels(to)));
    return rule;
}

} // namespace DesignedControls
