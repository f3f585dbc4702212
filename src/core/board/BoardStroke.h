#pragma once

#include <optional>

// A point on the blackboard in twips.
struct BoardPoint
{
    double x = 0;
    double y = 0;

    bool operator==(const BoardPoint &other) const { return x == other.x && y == other.y; }
};

// What one mouse move draws: always a dot, and a line to it when there was a last point.
struct BoardMark
{
    BoardPoint dot;
    std::optional<BoardPoint> lineFrom;
};

// The blackboard's pen and text position as the mouse and the keyboard move them.
class BoardStroke
{
public:
    void press(BoardPoint pointer);
    // Nothing is drawn unless a button went down on the board first.
    std::optional<BoardMark> move(BoardPoint pointer);
    void release();

    BoardPoint textPosition() const { return m_text; }
    void advanceText(double width) { m_text.x += width; }

private:
    bool m_drawing = false;
    // A last point in the board's left column (x = 0) is taken for no point at all.
    BoardPoint m_last;
    BoardPoint m_text{40, 40};
};
