#pragma once

#include "gui/app/WindowScaler.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

// The few steps every window takes to build a control from its design: its design name, its
// place in twips and, where it differs from the window's, its font.
namespace DesignedControls {

template <typename Control>
Control *add(QWidget *parent, const char *name, const QRect &twips, double pointSize = 0,
             const QString &family = QString())
{
    auto *control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    WindowScaler::design(control, twips, pointSize, family);
    return control;
}

// Captions are plain text: an "&" in a name is not a mnemonic on a label.
inline QLabel *addLabel(QWidget *parent, const char *name, const QRect &twips, const QString &caption = QString())
{
    auto *label = add<QLabel>(parent, name, twips);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    return label;
}

inline QPushButton *addButton(QWidget *parent, const char *name, const QRect &twips, const QString &caption)
{
    auto *button = add<QPushButton>(parent, name, twips);
    button->setText(caption);
    return button;
}

// A menu item, or an item straight on a menu bar, under its design name.
inline QAction *addAction(QWidget *menu, const char *name, const QString &caption)
{
    auto *item = new QAction(caption, menu);
    item->setObjectName(QString::fromLatin1(name));
    menu->addAction(item);
    return item;
}

inline void setDesignFont(QWidget *control, double pointSize, const QString &family = QString())
{
    WindowScaler::design(control, control->property("designTwips").toRect(), pointSize, family);
}

} // namespace DesignedControls
