#include "core/sign/SignClock.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <random>

RandomDraw clockSeededDraw()
{
    auto generator = std::make_shared<std::mt19937>(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    return [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator); };
}

void SignClock::tick()
{
    m_firstLineShown = !m_firstLineShown;
    // The line coming up gets a dark ground (white text stays readable), or keeps the other's.
    int &shown = m_firstLineShown ? m_colours.firstLine : m_colours.secondLine;
    const int other = m_firstLineShown ? m_colours.secondLine : m_colours.firstLine;
    if (drawsColourChange()) {
        m_colours.window = drawColourUpTo(15);
        shown = drawColourUpTo(m_firstLineShown ? 5 : 6);
    } else
        shown = other;
}

// New colours come on about four ticks in five: a draw in [0, 10) above 2.
bool SignClock::drawsColourChange()
{
    return m_draw() * 10 > 2;
}

int SignClock::drawColourUpTo(int highest)
{
    return static_cast<int>(std::lround(m_draw() * highest));
}
