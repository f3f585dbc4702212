#pragma once

#include "core/sign/SignClock.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

// Hands out the test's random numbers in order; drawing more than planned is a fault.
inline RandomDraw scriptedDraws(const std::vector<double> &numbers)
{
    auto queue = std::make_shared<std::deque<double>>(numbers.begin(), numbers.end());
    return [queue] {
        if (queue->empty()) {
            ADD_FAILURE() << "more random numbers drawn than planned";
            return 0.0;
        }
        const double next = queue->front();
        queue->pop_front();
        return next;
    };
}
