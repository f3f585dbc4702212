/*
 * An interface for setting and reading text, whatever holds it.
 */
#pragma once

#include <QString>

// Text format only.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
    virtual QString text() = 0;
};
