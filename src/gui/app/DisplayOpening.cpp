#include "gui/app/DisplayOpening.h"

#include "gui/app/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The one that holds the messages; a message handler is a plain function.
DisplayOpening *holding = nullptr;

// Qt's -platform wins over QT_QPA_PLATFORM; "xcb:option" names xcb, and no name is Qt's default, xcb.
bool isX11(const CommandLine &line)
{
    const std::string named =
        line.platform.empty() ? qEnvironmentVariable("QT_QPA_PLATFORM").toStdString() : line.platform;
    const std::string name = named.substr(0, named.find(':'));
    return name.empty() || name == "xcb";
}

void sayCannotOpen(const std::string &display)
{
    if (display.empty())
        std::fputs("tallowby: cannot open the display: DISPLAY is not set\n", stderr);
    else
        std::fprintf(stderr, "tallowby: cannot open the display %s\n", display.c_str());
}

const char *orNull(const std::string &text)
{
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

std::optional<int> DisplayOpening::refusal(const CommandLine &line)
{
    if (!isX11(line) || !line.display.empty() || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    sayCannotOpen(std::string());
    return 1;
}

DisplayOpening::DisplayOpening(const CommandLine &line)
    : m_x11(isX11(line)),
      m_display(line.display.empty() ? qEnvironmentVariable("DISPLAY").toStdString() : line.display)
{
    holding = this;
    m_previous = qInstallMessageHandler(hold);
}

DisplayOpening::~DisplayOpening()
{
    opened();
}

void DisplayOpening::opened()
{
    if (holding != this)
        return;
    qInstallMessageHandler(m_previous);
    holding = nullptr;
    passOn();
}

void DisplayOpening::hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    DisplayOpening &self = *holding;
    const std::lock_guard<std::mutex> locked(self.m_lock);
    if (type != QtFatalMsg) {
        self.m_held.push_back({type, context.category ? context.category : "",
                               context.file ? context.file : "", context.function ? context.function : "",
                               context.line, text});
        return;
    }
    // The X11 plugin says it could not connect before Qt gives up on every platform.
    const bool fromX11 = std::any_of(self.m_held.begin(), self.m_held.end(),
                                     [](const Held &held) { return held.category == "qt.qpa.xcb"; });
    if (self.m_x11 && fromX11) {
        sayCannotOpen(self.m_display);
        // The application object is half made: nothing of it may run on the way out.
        std::_Exit(1);
    }
    // Anything else ends as Qt ends it, with what led up to it.
    self.passHeldOn();
    self.m_previous(type, context, text);
}

void DisplayOpening::passOn()
{
    const std::lock_guard<std::mutex> locked(m_lock);
    passHeldOn();
}

void DisplayOpening::passHeldOn()
{
    for (const Held &held : m_held) {
        const QMessageLogContext context(orNull(held.file), held.line, orNull(held.function),
                                         held.category.empty() ? "default" : held.category.c_str());
        m_previous(held.type, context, held.text);
    }
    m_held.clear();
}
