/*
 * Moves a scroll bar through Qt's own slider calls and works out separately where it must end up.
 * The caller's value is computed from the chosen move and not read back from the slider, so a
 * later comparison of the two means something. It must match the slider on entry, because steps
 * add to it.
 */
#include "session/Sliders.h"

#include "session/ActionLog.h"
#include "session/RandomSource.h"

#include <QScrollBar>

#include <algorithm>
#include <iterator>

namespace Sliders {

namespace {

struct Move
{
    QAbstractSlider::SliderAction action;
    int step; // how far the action moves the value
    const char *name;
};

// All sliders of the program run from 0 to 100 in steps of 1 and 10.
const Move moves[] = {
    {QAbstractSlider::SliderSingleStepAdd, 1, "right arrow"},
    {QAbstractSlider::SliderSingleStepSub, -1, "left arrow"},
    {QAbstractSlider::SliderPageStepAdd, 10, "trough right"},
    {QAbstractSlider::SliderPageStepSub, -10, "trough left"},
    {QAbstractSlider::SliderToMinimum, -100, "to the start"},
    {QAbstractSlider::SliderToMaximum, 100, "to the end"},
};

} // namespace

void move(RandomSource &random, ActionLog &log, QScrollBar &slider, int &value)
{
    const std::string name = slider.objectName().toStdString();
    if (random.chance(40)) {
        const int to = random.between(0, 100);
        // Pressing, moving and releasing go through the same states as a mouse drag.
        slider.setSliderDown(true);
        slider.setSliderPosition(to);
        slider.setSliderDown(false);
        value = to;
        log.add("  " + name + ": drag to " + std::to_string(to));
        return;
    }
    const Move &chosen = moves[random.below(int(std::size(moves)))];
    const int times = random.between(1, 4);
    for (int i = 0; i < times; ++i) {
        slider.triggerAction(chosen.action);
        // Clamping each step matches the slider's stop: 95 with "trough right" twice gives 100,
        // then 100.
        value = std::clamp(value + chosen.step, 0, 100);
    }
    log.add("  " + name + ": " + chosen.name + " x" + std::to_string(times));
}

} // namespace Sliders
