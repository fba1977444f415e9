#pragma once
// An icon that draws its picture anew for every device pixel ratio it is
// shown at, so it is sharp at any scale rather than a bitmap stretched.

#include <QIconEngine>
#include <QImage>
#include <QMap>
#include <functional>

class PictureIcon : public QIconEngine {
public:
    // draw(ratio) returns the picture at pixel_size(logical, ratio) pixels.
    using Draw = std::function<QImage(qreal ratio)>;
    PictureIcon(QSize logical, Draw draw);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;

    static QIcon make(QSize logical, Draw draw);
    // The game's icons: tile k's face on a board of size × size, mode
    // picture i (its grey transparent) and the application icon at every
    // installed size.
    static QIcon tile(int k, int size = 4);
    static QIcon mode(int i);
    static QIcon application();

private:
    // The picture at the ratio that fits pixels (a size in device pixels).
    QPixmap drawn(const QSize& pixels, QIcon::Mode mode);

    QSize logical_;
    Draw draw_;
    QMap<int, QPixmap> cache_;  // by ratio in thousandths
};
