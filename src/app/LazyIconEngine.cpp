/*
 * Serves icon pictures from a list sorted by area, with a second list of the same length holding
 * the decoded pixmaps. A request picks an index by the stated sizes alone, loads that file if its
 * slot is still null, and scales the picture down if it is too large.
 */
#include "app/LazyIconEngine.h"

#include <QPainter>

#include <algorithm>

// Both lists share their indexes, so the sort has to happen before the first pixmap is loaded.
LazyIconEngine::LazyIconEngine(std::vector<Picture> pictures)
    : m_pictures(std::move(pictures)), m_loaded(m_pictures.size())
{
    // From the smallest up, so the first picture that covers a size is the best one for it.
    std::sort(m_pictures.begin(), m_pictures.end(), [](const Picture &a, const Picture &b) {
        return a.size.width() * a.size.height() < b.size.width() * b.size.height();
    });
}

// Needs at least one picture, since size() - 1 would wrap round on an empty list; callers test for
// that first.
std::size_t LazyIconEngine::pictureFor(const QSize &size) const
{
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        if (m_pictures[i].size.width() >= size.width() && m_pictures[i].size.height() >= size.height())
            return i;
    return m_pictures.size() - 1;
}

const QPixmap &LazyIconEngine::loaded(std::size_t index)
{
    // A file that fails to load leaves its slot null, so the next request tries it again.
    if (m_loaded[index].isNull())
        m_loaded[index] = QPixmap(m_pictures[index].file);
    return m_loaded[index];
}

QSize LazyIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (m_pictures.empty())
        return QSize();
    const QSize picture = m_pictures[pictureFor(size)].size;
    // Pictures shrink but never grow: with 48 and 256 pixel squares, a request for 64 takes the
    // 256 one and gives 64, while a request for 300 gives 256.
    return picture.width() > size.width() || picture.height() > size.height()
               ? picture.scaled(size, Qt::KeepAspectRatio)
               : picture;
}

// The window icon is only ever shown in its normal state, so every mode gets the same picture.
QPixmap LazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    if (m_pictures.empty())
        return QPixmap();
    const QPixmap &picture = loaded(pictureFor(size));
    const QSize wanted = actualSize(size, mode, state);
    if (picture.isNull() || picture.size() == wanted)
        return picture;
    return picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void LazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap picture = pixmap(rect.size(), mode, state);
    const QSize size = picture.size();
    // The picture may be smaller than the rectangle, so it is centred.
    painter->drawPixmap(QRect(rect.center() - QPoint(size.width() / 2, size.height() / 2), size), picture);
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const Picture &picture : m_pictures)
        sizes.append(picture.size);
    return sizes;
}

QIconEngine *LazyIconEngine::clone() const { return new LazyIconEngine(*this); }

QString LazyIconEngine::key() const { return QStringLiteral("LazyIconEngine"); }
