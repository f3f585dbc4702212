#pragma once

#include <functional>
#include <utility>

// A uniform random number in [0, 1).
using RandomDraw = std::function<double()>;

// Draws from a generator seeded from the clock, so each sign flashes its own colours.
RandomDraw clockSeededDraw();

// Colour numbers of the 16-colour palette that the sign shows.
struct SignColours
{
    int window = 9; // the design's blue
    int firstLine = 9;
    int secondLine = 9;
};

// The sign's clock: each tick shows the hidden line on a ground that mostly changes colour.
class SignClock
{
public:
    explicit SignClock(RandomDraw draw) : m_draw(std::move(draw)) {}

    void tick();

    // Neither line shows before the first tick, which shows the first.
    bool firstLineShown() const { return m_firstLineShown; }
    const SignColours &colours() const { return m_colours; }
    // The bar above the lines takes the ground of the line shown.
    int barColour() const { return m_firstLineShown ? m_colours.firstLine : m_colours.secondLine; }

private:
    bool drawsColourChange();
    int drawColourUpTo(int highest);

    RandomDraw m_draw;
    SignColours m_colours;
    bool m_firstLineShown = false;
};
