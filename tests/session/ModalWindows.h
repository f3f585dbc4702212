#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>

namespace ModalWindows {

// Runs a command that may show a modal window and hands that window, once it is active, to
// `inside`, which works in it and closes it. A command that shows none just runs; one that
// shows another after the first has closed hands that one over too.
void whileOpen(const std::function<void()> &command, const std::function<void(QWidget &)> &inside);

// The same for a command that must show a window of one kind.
template <typename Window>
void whileOpen(const std::function<void()> &command, const std::function<void(Window &)> &inside)
{
    whileOpen(command, [&](QWidget &window) {
        if (auto *expected = qobject_cast<Window *>(&window))
            inside(*expected);
        else
            ADD_FAILURE() << Window::staticMetaObject.className() << " was expected, "
                          << window.objectName().toStdString() << " opened";
    });
}

} // namespace ModalWindows
