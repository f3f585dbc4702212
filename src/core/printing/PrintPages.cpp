/*
 * Lines join the last page; one exists from the start, so back() is valid before any newPage.
 */
#include "core/printing/PrintPages.h"

bool PrintPages::printLine(const std::string &line)
{
    m_pages.back().push_back(line);
    return true;
}

bool PrintPages::emptyLine()
{
    return printLine(std::string());
}

bool PrintPages::newPage()
{
    m_pages.emplace_back();
    return true;
}

bool PrintPages::end()
{
    m_ended = true;
    return true;
}
