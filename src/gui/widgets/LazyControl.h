#pragma once

#include <functional>
#include <utility>

// A control made the first time its owner asks for it, and from then on the same control. Only
// a non-const call makes it: reading what a window shows never adds a control to it.
template <typename Control> class LazyControl
{
public:
    explicit LazyControl(std::function<Control *()> make) : m_make(std::move(make)) {}

    Control *get()
    {
        if (!m_control)
            m_control = m_make();
        return m_control;
    }

    // The control if it has been made, or nullptr; never makes it.
    Control *made() const { return m_control; }

private:
    std::function<Control *()> m_make;
    Control *m_control = nullptr;
};
