#pragma once

#include "gui/platform/LinePrinter.h"

#include <QStringList>

#include <optional>

// Records each call as "line:<text>", "empty", "page" or "end", failing ones included, so a test
// sees both what was printed and where the program stopped after a failure.
class FakeLinePrinter : public LinePrinter
{
public:
    bool printLine(const QString &line) override { return record(QStringLiteral("line:") + line); }
    bool emptyLine() override { return record(QStringLiteral("empty")); }
    bool newPage() override { return record(QStringLiteral("page")); }
    bool end() override { return record(QStringLiteral("end")); }

    QStringList calls;
    // Counting from 1: with 3, the third call and every one after it fail.
    std::optional<qsizetype> failFromCall;

private:
    bool record(const QString &call)
    {
        calls.append(call);
        return !failFromCall || calls.size() < *failFromCall;
    }
};
