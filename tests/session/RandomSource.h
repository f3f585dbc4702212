#pragma once

#include <cstdint>
#include <random>
#include <vector>

// Every choice the session makes comes from here, so one seed replays the whole session. The
// C++ library fixes the engine's output exactly but not its distributions, so the bounding is
// our own: a seed means the same session with every compiler.
class RandomSource
{
public:
    explicit RandomSource(std::uint64_t seed) : m_engine(seed) {}

    // 0 .. bound - 1; 0 when bound is 0 or less.
    int below(int bound) { return bound <= 0 ? 0 : int(m_engine() % std::uint64_t(bound)); }

    int between(int low, int high) { return low + below(high - low + 1); }

    bool chance(int percent) { return below(100) < percent; }

    template <typename T> const T &pick(const std::vector<T> &choices)
    {
        return choices[std::size_t(below(int(choices.size())))];
    }

private:
    std::mt19937_64 m_engine;
};
