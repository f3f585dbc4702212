#pragma once

#include "core/printing/LineSink.h"

#include <string>
#include <vector>

// Keeps a print-out as pages of lines, an empty line as an empty string, for a printer-less
// export and for looking at what would have been printed.
class PrintPages : public LineSink
{
public:
    [[nodiscard]] bool printLine(const std::string &line) override;
    [[nodiscard]] bool emptyLine() override;
    [[nodiscard]] bool newPage() override;
    [[nodiscard]] bool end() override;

    const std::vector<std::vector<std::string>> &pages() const { return m_pages; }
    bool ended() const { return m_ended; }

private:
    std::vector<std::vector<std::string>> m_pages{{}};
    bool m_ended = false;
};
