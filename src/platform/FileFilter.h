#pragma once

#include <QString>

// Turns the "Description|pattern" filter the program uses into a Qt name filter.
class FileFilter
{
public:
    // "KOV|*.kov" becomes "KOV (*.kov *.koV ... *.KOV)". Several pairs are joined with ";;", and
    // ";"-separated patterns within a pair are all kept.
    static QString toQtFilter(const QString &filter);
};
