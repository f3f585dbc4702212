/*
 * Writes the screen file into the caller's folder and names it in the platform text, so the folder
 * must last until Qt has read it.
 */
#include "support/OffscreenDesktop.h"

#include <fstream>
#include <stdexcept>

namespace OffscreenDesktop {

std::string platform(const std::string &folder)
{
    const std::string file = folder + "/screen.json";
    std::ofstream out(file);
    out << R"({ "screens": [ { "name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
        << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })" << '\n';
    // Buffered output may fail only when flushed.
    if (!out.flush())
        throw std::runtime_error("could not write " + file);
    return "offscreen:configfile=" + file;
}

} // namespace OffscreenDesktop
