#pragma once

#include <QWidget>

#include <gtest/gtest.h>

// A window's control by its design name, as a user's tool would find it: tests never reach into
// a window's members. A control that is not there fails the test where it was asked for.
template <typename Control> Control *control(const QObject &window, const char *designName)
{
    auto *found = window.findChild<Control *>(QString::fromLatin1(designName));
    EXPECT_NE(found, nullptr) << "no control named " << designName;
    return found;
}

// One control of a control array, named "Label14(0)" ... by its design.
template <typename Control> Control *control(const QObject &window, const char *designName, int index)
{
    const QByteArray name = QByteArray(designName) + '(' + QByteArray::number(index) + ')';
    return control<Control>(window, name.constData());
}
