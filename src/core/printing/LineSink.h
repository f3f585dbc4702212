#pragma once

#include <string>

// Where the print-out's lines go, in the file's own 8-bit characters. Every call reports
// whether it worked, so the print-out can stop at the first failure.
class LineSink
{
public:
    virtual ~LineSink() = default;
    [[nodiscard]] virtual bool printLine(const std::string &line) = 0;
    [[nodiscard]] virtual bool emptyLine() = 0;
    [[nodiscard]] virtual bool newPage() = 0;
    [[nodiscard]] virtual bool end() = 0;
};
