#pragma once

#include <sys/types.h>

#include <string>

// An X server of the benchmark's own (Xvfb) on a free display number, with one 1920 by 1080
// screen at 96 DPI, a window manager (openbox) and a session bus, as a desktop has: the programs
// are timed on a real display server, where the window system asks for what the offscreen
// platform never does (the window icon, the fonts rendered for the screen, a window maximised by
// the manager), and no other program's windows share it. Without a bus every start would fork
// to look for one. All three are stopped when this goes.
class PrivateDisplay
{
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    // The value for DISPLAY, such as ":7".
    const std::string &name() const { return m_name; }
    // The value for DBUS_SESSION_BUS_ADDRESS.
    const std::string &busAddress() const { return m_busAddress; }

private:
    void startServer();
    void startWindowManager();
    void startSessionBus();
    void stop();

    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    pid_t m_bus = -1;
    std::string m_name;
    std::string m_busAddress;
};
