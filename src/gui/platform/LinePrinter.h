#pragma once

#include <QString>

// A printer that takes a document line by line; every call reports whether it worked.
class LinePrinter
{
public:
    virtual ~LinePrinter() = default;
    [[nodiscard]] virtual bool printLine(const QString &line) = 0;
    [[nodiscard]] virtual bool emptyLine() = 0;
    [[nodiscard]] virtual bool newPage() = 0;
    [[nodiscard]] virtual bool end() = 0;
};
