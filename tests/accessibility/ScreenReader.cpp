#include "accessibility/ScreenReader.h"

#include <sstream>

namespace {

// An object's own address on the bus, the same for every proxy libatspi hands out for it.
std::string addressOf(AtspiAccessible *accessible)
{
    return ATSPI_OBJECT(accessible)->path;
}

// The events a screen reader asks for besides names: Qt sends an event only once some listener
// has asked for it, and these keep the events of the program's moves flowing as they would.
const char *const otherEvents[] = {"object:children-changed", "object:state-changed",
                                   "object:property-change:accessible-value", "window:activate", "focus:"};

} // namespace

std::string takeText(gchar *text)
{
    std::string kept = text ? text : "";
    g_free(text);
    return kept;
}

ScreenReader::ScreenReader()
{
    atspi_init();
    m_nameListener = atspi_event_listener_new(&ScreenReader::nameChanged, this, nullptr);
    atspi_event_listener_register(m_nameListener, "object:property-change:accessible-name", nullptr);
    m_otherListener = atspi_event_listener_new(&ScreenReader::eventCame, this, nullptr);
    for (const char *event : otherEvents)
        atspi_event_listener_register(m_otherListener, event, nullptr);
}

ScreenReader::~ScreenReader()
{
    m_program.reset();
    atspi_event_listener_deregister(m_nameListener, "object:property-change:accessible-name", nullptr);
    for (const char *event : otherEvents)
        atspi_event_listener_deregister(m_otherListener, event, nullptr);
    g_object_unref(m_nameListener);
    g_object_unref(m_otherListener);
    atspi_exit();
}

Accessible ScreenReader::findProgram(pid_t pid)
{
    for (int attempt = 0; attempt < 600; ++attempt) {
        Accessible desktop(atspi_get_desktop(0));
        const int count = atspi_accessible_get_child_count(desktop.get(), nullptr);
        for (int index = 0; index < count; ++index) {
            Accessible application(atspi_accessible_get_child_at_index(desktop.get(), index, nullptr));
            if (application && atspi_accessible_get_process_id(application.get(), nullptr) == guint(pid)) {
                m_program.reset(ATSPI_ACCESSIBLE(g_object_ref(application.get())));
                return application;
            }
        }
        g_usleep(100000);
        g_main_context_iteration(nullptr, FALSE);
    }
    return nullptr;
}

void ScreenReader::settle()
{
    // The bus keeps one sender's messages in order: once the program has answered a question,
    // every event it sent before is here, however loaded the machine.
    if (m_program)
        currentName(m_program.get());
    // Qt may still send some from its event loop; a quarter second without one is the end of a
    // command's events.
    m_lastEvent = g_get_monotonic_time();
    const gint64 quiet = 250000;
    const gint64 end = m_lastEvent + 10 * G_USEC_PER_SEC;
    while (g_get_monotonic_time() - m_lastEvent < quiet && g_get_monotonic_time() < end) {
        if (!g_main_context_iteration(nullptr, FALSE))
            g_usleep(5000);
    }
}

std::string ScreenReader::keptName(AtspiAccessible *accessible)
{
    const std::string address = addressOf(accessible);
    const auto kept = m_names.find(address);
    if (kept != m_names.end())
        return kept->second;
    return m_names[address] = currentName(accessible);
}

std::string ScreenReader::currentName(AtspiAccessible *accessible)
{
    atspi_accessible_clear_cache(accessible);
    return takeText(atspi_accessible_get_name(accessible, nullptr));
}

Accessible ScreenReader::at(AtspiAccessible *root, const std::string &path)
{
    Accessible found(ATSPI_ACCESSIBLE(g_object_ref(root)));
    std::istringstream steps(path);
    for (std::string step; found && std::getline(steps, step, '/');)
        found.reset(atspi_accessible_get_child_at_index(found.get(), std::stoi(step), nullptr));
    return found;
}

void ScreenReader::nameChanged(AtspiEvent *event, void *reader)
{
    auto *self = static_cast<ScreenReader *>(reader);
    self->m_lastEvent = g_get_monotonic_time();
    // Told of a change, the reader reads the name again.
    if (event->source)
        self->m_names[addressOf(event->source)] = currentName(event->source);
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void ScreenReader::eventCame(AtspiEvent *event, void *reader)
{
    static_cast<ScreenReader *>(reader)->m_lastEvent = g_get_monotonic_time();
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}
