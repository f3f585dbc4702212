#include "core/board/BoardStroke.h"

namespace {

// Typing after a click starts a little above the pointer, where the text's top line sits.
constexpr double textAbovePointer = 200;

} // namespace

void BoardStroke::press(BoardPoint pointer)
{
    m_drawing = true;
    m_text = {pointer.x, pointer.y - textAbovePointer};
}

std::optional<BoardMark> BoardStroke::move(BoardPoint pointer)
{
    if (!m_drawing)
        return std::nullopt;
    BoardMark mark{pointer, std::nullopt};
    if (m_last.x != 0)
        mark.lineFrom = m_last;
    m_last = pointer;
    m_text = pointer;
    return mark;
}

void BoardStroke::release()
{
    m_drawing = false;
    m_last = {};
}
