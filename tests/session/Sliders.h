#pragma once

class ActionLog;
class QScrollBar;
class RandomSource;

namespace Sliders {

// Moves a slider as a user does, by an arrow, by the trough, to an end or by dragging, and
// keeps the model's value in step.
void move(RandomSource &random, ActionLog &log, QScrollBar &slider, int &value);

} // namespace Sliders
