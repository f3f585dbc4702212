#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

// An icon made of picture files of known sizes that reads a file only when a picture of its size
// is first asked for. Qt's own file icons read and decode every file at once, which costs the
// program's start the decoding of pictures the desktop may never ask for.
class LazyIconEngine : public QIconEngine
{
public:
    struct Picture {
        QSize size;
        QString file;
    };

    explicit LazyIconEngine(std::vector<Picture> pictures);

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    // The smallest picture that covers the size, or the largest when none does.
    std::size_t pictureFor(const QSize &size) const;
    const QPixmap &loaded(std::size_t index);

    std::vector<Picture> m_pictures;
    std::vector<QPixmap> m_loaded;
};
