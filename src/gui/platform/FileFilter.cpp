#include "gui/platform/FileFilter.h"

#include <QStringList>

namespace {

// The desktop's dialogs match file names case by case on Linux, yet project files come from
// systems where "PLAN.KOV" and "plan.kov" are the same name; listing every letter-case spelling
// shows them all.
QStringList caseVariants(const QString &pattern)
{
    QStringList variants{QString()};
    for (const QChar c : pattern) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        QStringList next;
        for (const QString &prefix : variants) {
            next.append(prefix + lower);
            if (upper != lower)
                next.append(prefix + upper);
        }
        variants = next;
    }
    return variants;
}

} // namespace

QString FileFilter::toQtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList qtFilters;
    // A description without a pattern after it has nothing to list, so it is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList given = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QStringList shown, patterns;
        for (const QString &pattern : given) {
            shown.append(pattern.trimmed());
            patterns.append(caseVariants(pattern.trimmed()));
        }
        qtFilters.append(
            QStringLiteral("%1 (%2) (%3)")
                .arg(parts[i].trimmed(), shown.join(QLatin1Char(';')), patterns.join(QLatin1Char(' '))));
    }
    return qtFilters.join(QStringLiteral(";;"));
}
