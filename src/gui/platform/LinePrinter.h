#pragma once

#include <QString>

// A printer that takes a document line by line; every call reports whether it worked.
class LinePrinter
{
public:
    virtual ~LinePrinter() = default;
    virtual bool printLine(const QString &line) = 0;
    virtual bool emptyLine() = 0;
    virtual bool newPage() = 0;
    virtual bool end() = 0;
};
