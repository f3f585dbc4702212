#pragma once

#include <functional>
#include <utility>

// A control made the first time anything asks for it, and from then on the same control. It
// stands in for a plain control pointer: "->" and the conversion to a pointer both make it.
template <typename Control> class LazyControl
{
public:
    explicit LazyControl(std::function<Control *()> make) : m_make(std::move(make)) {}

    Control *get() const
    {
        if (!m_control)
            m_control = m_make();
        return m_control;
    }
    Control *operator->() const { return get(); }
    operator Control *() const { return get(); }

    // The control if it has been made, or nullptr; never makes it.
    Control *made() const { return m_control; }

private:
    std::function<Control *()> m_make;
    mutable Control *m_control = nullptr;
};
