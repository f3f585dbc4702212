#pragma once

#include <QString>

// Turns the "Description|pattern" filter the program uses into a Qt name filter.
class FileFilter
{
public:
    // "KOV|*.kov" becomes "KOV (*.kov) (*.kov *.koV ... *.KOV)": the first part is what the
    // dialog shows with QFileDialog::HideNameFilterDetails, the last the patterns it matches.
    // Several pairs are joined with ";;", and ";"-separated patterns within a pair are all kept.
    static QString toQtFilter(const QString &filter);
};
