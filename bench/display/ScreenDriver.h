#pragma once

#include <chrono>
#include <string>

typedef struct _XDisplay Display;

// The benchmark's hands and eyes on its display: keys and clicks sent through XTest, as the X
// server would get them from a keyboard and a mouse, and every repaint of the screen seen through
// XDamage on the root window, so windows that open count too. A timed input lasts from the key
// or click to the last repaint after which the screen stays quiet for 150 ms, that quiet not
// counted.
class ScreenDriver
{
public:
    // A key by its X name ("p", "Return", "F3"), with the modifiers held around it.
    struct Key
    {
        std::string name;
        bool alt = false;
        bool control = false;
    };

    explicit ScreenDriver(const std::string &display);
    ~ScreenDriver();
    ScreenDriver(const ScreenDriver &) = delete;
    ScreenDriver &operator=(const ScreenDriver &) = delete;

    // Seconds from the key (the modifiers are held, and the screen quiet, before the clock starts).
    double timeKey(const Key &key);
    void key(const Key &key) { timeKey(key); }
    // Seconds from the press of the left button; the pointer is moved there, and the software
    // cursor Xvfb draws repainted, before the clock starts.
    double timeClick(int x, int y);
    void click(int x, int y) { timeClick(x, y); }
    // Waits until the screen has been quiet for the quiet time.
    void settle();

private:
    using Clock = std::chrono::steady_clock;

    void modifiers(const Key &key, bool press);
    unsigned keycode(const std::string &name) const;
    double untilQuiet(Clock::time_point start);

    Display *m_display = nullptr;
    unsigned long m_damage = 0;
    int m_damageEvent = 0;
};
