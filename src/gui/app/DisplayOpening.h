#pragma once

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct CommandLine;

// Making the GUI application opens the display, and Qt's X11 plugin aborts the program when it
// cannot (exit status 134, a core file, and a hint to reinstall). Instead the program says which
// display it could not open and ends with status 1.
class DisplayOpening
{
public:
    // Before the application object is made: on X11 (named, or Qt's default when no platform is
    // named) with neither DISPLAY nor WAYLAND_DISPLAY set, says so and gives status 1.
    static std::optional<int> refusal(const CommandLine &line);

    // From here until opened(), a fatal message of the X11 plugin ends the program with the
    // display's name; every other message is held, and passed on by opened().
    explicit DisplayOpening(const CommandLine &line);
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening &) = delete;
    DisplayOpening &operator=(const DisplayOpening &) = delete;

    void opened();

private:
    // A message as Qt gave it, to be passed on as it came.
    struct Held
    {
        QtMsgType type;
        std::string category, file, function;
        int line;
        QString text;
    };
    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &text);
    void passOn();
    // With m_lock held.
    void passHeldOn();

    bool m_x11;
    std::string m_display;
    QtMessageHandler m_previous = nullptr;
    // The X11 plugin's own thread may speak while the application object is made.
    std::mutex m_lock;
    std::vector<Held> m_held;
};
