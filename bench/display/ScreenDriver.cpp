/*
 * Sends keys and clicks to an X display through XTest and times them by the damage events that
 * drawing causes. timeKey and timeClick wait for a quiet screen, take the start time, send the
 * input and let untilQuiet find the last repaint. Both therefore return only when the screen has
 * settled, and the next input can follow directly.
 */
#include "display/ScreenDriver.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>

namespace {

// Has to outlast the pauses between an action's repaints, or the timing would end before the last
// one.
constexpr auto quiet = std::chrono::milliseconds(150);
constexpr auto longestAction = std::chrono::seconds(10);

} // namespace

ScreenDriver::ScreenDriver(const std::string &display) : m_display(XOpenDisplay(display.c_str()))
{
    if (!m_display)
        throw std::runtime_error("could not open the benchmark's display " + display);
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(m_display, &m_damageEvent, &error) ||
        !XTestQueryExtension(m_display, &error, &error, &major, &minor)) {
        XCloseDisplay(m_display);
        throw std::runtime_error("the benchmark's display has no XDamage or no XTest");
    }
    // Every drawing on the screen reported, not only the first after a reset.
    m_damage = XDamageCreate(m_display, DefaultRootWindow(m_display), XDamageReportRawRectangles);
    // Waits until the server has handled the request, so that drawing is reported from here on.
    XSync(m_display, False);
}

ScreenDriver::~ScreenDriver()
{
    XDamageDestroy(m_display, m_damage);
    XCloseDisplay(m_display);
}

unsigned ScreenDriver::keycode(const std::string &name) const
{
    const KeySym symbol = XStringToKeysym(name.c_str());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(m_display, symbol);
    if (code == 0)
        throw std::runtime_error("no key " + name + " on the benchmark's display");
    return code;
}

void ScreenDriver::modifiers(const Key &key, bool press)
{
    if (key.control)
        XTestFakeKeyEvent(m_display, keycode("Control_L"), press, CurrentTime);
    if (key.alt)
        XTestFakeKeyEvent(m_display, keycode("Alt_L"), press, CurrentTime);
    XFlush(m_display);
}

double ScreenDriver::timeKey(const Key &key)
{
    // Looked up before the modifiers go down, so an unknown key throws without leaving Ctrl or Alt
    // pressed.
    const unsigned code = keycode(key.name);
    modifiers(key, true);
    // Pressing Alt can itself repaint, for instance to underline access keys, and that must be
    // over before the clock starts.
    settle();
    const Clock::time_point start = Clock::now();
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XFlush(m_display);
    modifiers(key, false);
    return untilQuiet(start);
}

double ScreenDriver::timeClick(int x, int y)
{
    // The pointer moves first, so that hover effects are drawn before the timing.
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
    XFlush(m_display);
    settle();
    const Clock::time_point start = Clock::now();
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
    XFlush(m_display);
    return untilQuiet(start);
}

void ScreenDriver::settle()
{
    untilQuiet(Clock::now());
}

// Returns the seconds from start to the last repaint, without the quiet time after it: a last
// repaint at 6 ms gives 0.006, returned at about 156 ms. With no repaint at all the result is 0.
double ScreenDriver::untilQuiet(Clock::time_point start)
{
    Clock::time_point last = start;
    pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
    for (;;) {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            // Stamped when the event is read, so reading has to follow arrival closely; poll below
            // wakes for that.
            if (event.type == m_damageEvent + XDamageNotify)
                last = Clock::now();
        }
        const Clock::time_point now = Clock::now();
        if (now - start > longestAction)
            throw std::runtime_error("the screen never stayed quiet after an action");
        if (now >= last + quiet)
            return std::chrono::duration<double>(last - start).count();
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(last + quiet - now);
        // The cast cuts off part of a millisecond; without the extra one the last stretch would be
        // a wait of 0, repeated in a busy loop.
        poll(&connection, 1, int(wait.count()) + 1);
    }
}
