#pragma once

#include <atspi/atspi.h>

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>

struct AccessibleRelease
{
    void operator()(AtspiAccessible *accessible) const { g_object_unref(accessible); }
};
using Accessible = std::unique_ptr<AtspiAccessible, AccessibleRelease>;

// A text libatspi hands over, kept and freed.
std::string takeText(gchar *text);

// A screen reader's view of one program over the accessibility bus, through libatspi, in a
// process of its own. Like Orca it keeps each object's name from the first time it reads it and
// reads it again only when the program announces a change of it.
class ScreenReader
{
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    // The application object of the process, once it is on the bus (a minute at most).
    Accessible findProgram(pid_t pid);
    // Handles every event the program sent before now, and those that follow until none has come
    // for a while.
    void settle();

    // The name as the reader keeps it, and as the program gives it now.
    std::string keptName(AtspiAccessible *accessible);
    static std::string currentName(AtspiAccessible *accessible);

    // The object reached from `root` by child indices, "0/3/1".
    static Accessible at(AtspiAccessible *root, const std::string &path);

private:
    static void nameChanged(AtspiEvent *event, void *reader);
    static void eventCame(AtspiEvent *event, void *reader);

    AtspiEventListener *m_nameListener = nullptr;
    AtspiEventListener *m_otherListener = nullptr;
    Accessible m_program;
    std::map<std::string, std::string> m_names;
    gint64 m_lastEvent = 0;
};
