#include "ui/PictureIcon.h"

#include "ui/Pictures.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>
#include <algorithm>

PictureIcon::PictureIcon(QSize logical, Draw draw) : logical_(logical), draw_(std::move(draw)) {}

QIcon PictureIcon::make(QSize logical, Draw draw) { return QIcon(new PictureIcon(logical, std::move(draw))); }

QIcon PictureIcon::tile(int k, int size)
{
    return make(pictures::kTileSize, [k, size](qreal ratio) { return pictures::tile(k, ratio, size); });
}

QIcon PictureIcon::mode(int i)
{
    return make(pictures::kModeSize, [i](qreal ratio) { return pictures::masked_mode_picture(i, ratio); });
}

QIcon PictureIcon::application()
{
    QIcon icon;
    for (int n : pictures::kIconSizes) icon.addPixmap(QPixmap::fromImage(pictures::icon(n)));
    return icon;
}

QPixmap PictureIcon::drawn(const QSize& pixels, QIcon::Mode mode)
{
    const qreal ratio = std::min(qreal(pixels.width()) / logical_.width(),
                                 qreal(pixels.height()) / logical_.height());
    const int key = qRound(ratio * 1000);
    auto it = cache_.find(key);
    if (it == cache_.end()) it = cache_.insert(key, QPixmap::fromImage(draw_(key / 1000.0)));
    QPixmap pm = *it;
    pm.setDevicePixelRatio(1.0);  // the caller sets the ratio it shows it at
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
        QStyleOption opt;
        if (QStyle* style = QApplication::style()) pm = style->generatedIconPixmap(mode, pm, &opt);
    }
    return pm;
}

void PictureIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State)
{
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap pm = drawn(rect.size() * dpr, mode);
    pm.setDevicePixelRatio(dpr);
    painter->drawPixmap(rect, pm);
}

QSize PictureIcon::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    // Like a plain bitmap icon: never larger than its own size.
    if (logical_.width() <= size.width() && logical_.height() <= size.height()) return logical_;
    return logical_.scaled(size, Qt::KeepAspectRatio);
}

QPixmap PictureIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return drawn(actualSize(size, mode, state), mode);
}

QPixmap PictureIcon::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal)
{
    // size is already in device pixels (the logical size times the ratio).
    return drawn(size, mode);
}

QList<QSize> PictureIcon::availableSizes(QIcon::Mode, QIcon::State) { return {logical_}; }

QString PictureIcon::key() const { return QStringLiteral("PictureIcon"); }

QIconEngine* PictureIcon::clone() const { return new PictureIcon(logical_, draw_); }
