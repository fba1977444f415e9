#include "ui/Pictures.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>
#include <algorithm>

namespace pictures {

namespace {

// The outline of text, scaled to exactly fill box.
QPainterPath fitted_text(const QString& text, const QFont& font, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / r.width(), box.height() / r.height());
    t.translate(-r.left(), -r.top());
    return t.map(path);
}

QFont serif(int pixels)
{
    QFont f("DejaVu Serif");
    f.setBold(true);
    f.setPixelSize(pixels);
    return f;
}

// An image of the picture's pixel size at ratio.
QImage canvas(QSize logical, qreal ratio, QImage::Format format)
{
    return QImage(pixel_size(logical, ratio), format);
}

// Lets p draw in the picture's logical coordinates. At ratio 1 the painter
// keeps no transformation at all, so the pixels are those drawn before.
void scale_to(QPainter& p, qreal ratio)
{
    if (ratio != 1.0) p.scale(ratio, ratio);
}

const QRgb kModeGrey = qRgb(189, 189, 189);

}  // namespace

QSize pixel_size(QSize logical, qreal ratio)
{
    return QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

QImage tile(int k, qreal ratio, int size)
{
    // The look of a row: the 4×4 board's four, top to bottom, and over
    // again on a board of more rows, so that each row differs from the rows
    // beside it. The blue row's numerals stand taller.
    struct Look { QColor back, numeral; qreal height; };
    static const Look rows[4] = {
        {QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80), 14},
        {QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00), 14},
        {QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x80, 0x00), 14},
        {QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0xFF, 0x00), 16},
    };
    const Look& c = rows[(k - 1) / size % 4];
    QImage img = canvas(kTileSize, ratio, QImage::Format_RGB32);
    img.fill(c.back);

    const QFont face = serif(40);
    const QString text = QString::number(k);
    // Numerals keep the face's proportions; only their height is set, and
    // a numeral wider than the widest of 4×4 ("14") is made smaller.
    const qreal kWidest = 27.5;
    QPainterPath probe;
    probe.addText(0, 0, face, text);
    const QRectF bounds = probe.boundingRect();
    qreal h = c.height;
    qreal w = bounds.width() * h / bounds.height();
    if (w > kWidest) {
        h = kWidest * bounds.height() / bounds.width();
        w = kWidest;
    }
    const QRectF box((32 - w) / 2, (32 - h) / 2, w, h);

    QPainter p(&img);
    scale_to(p, ratio);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(fitted_text(text, face, box), c.numeral);
    p.end();
    img.setDevicePixelRatio(ratio);
    return img;
}

QImage mode_picture(int i, qreal ratio)
{
    struct Pic { const char* word; bool active; };
    static const Pic pics[kModeCount] = {{"DEMO", true}, {"DEMO", false}, {"AUTO", true}, {"AUTO", false},
                                         {"HAND", true}, {"HAND", false}, {"STOP", false}};
    QImage img = canvas(kModeSize, ratio, QImage::Format_RGB32);
    img.fill(kModeGrey);
    QPainter p(&img);
    scale_to(p, ratio);
    // Crisp pixels: the grey around the letters becomes transparent, so no
    // edge pixel may be a blend with it.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (pics[i].active) p.fillRect(QRectF(3, 2, 32, 16), QColor(0xFF, 0xFF, 0x00));
    const QColor ink = pics[i].active ? QColor(0xFF, 0x00, 0x00) : QColor(0, 0, 0);
    p.fillPath(fitted_text(pics[i].word, serif(40), QRectF(3.5, 6, 31, 8)), ink);
    p.end();
    img.setDevicePixelRatio(ratio);
    return img;
}

QImage masked_mode_picture(int i, qreal ratio)
{
    QImage img = mode_picture(i, ratio).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = img.pixel(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] == key) line[x] = 0;
    }
    return img;
}

QImage mode_strip()
{
    const int w = kModeSize.width();
    QImage strip(w * kModeCount, kModeSize.height(), QImage::Format_RGB32);
    QPainter p(&strip);
    for (int i = 0; i < kModeCount; ++i) p.drawImage(w * i, 0, mode_picture(i, 1.0));
    return strip;
}

// 320 x 240, of which the splash shows the upper 129 rows: rays of light on
// deep red, rising from a burst below the visible part, and the logotype in
// bevelled grey letters across the lower half of what is seen.
QImage logo(qreal ratio)
{
    QImage img = canvas(kLogoSize, ratio, QImage::Format_RGB32);
    img.fill(QColor(0x88, 0x00, 0x00));
    QPainter p(&img);
    scale_to(p, ratio);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF burst(160, 200);
    const int rays = 22;
    for (int i = 0; i < rays; ++i) {
        // Fan upward from the burst, from far left to far right.
        const qreal a0 = qDegreesToRadians(190.0 + 160.0 * i / rays);
        const qreal a1 = a0 + qDegreesToRadians(160.0 / rays * 0.45);
        QPainterPath wedge(burst);
        wedge.lineTo(burst + QPointF(420 * qCos(a0), 420 * qSin(a0)));
        wedge.lineTo(burst + QPointF(420 * qCos(a1), 420 * qSin(a1)));
        wedge.closeSubpath();
        QRadialGradient g(burst, 260);
        g.setColorAt(0.0, QColor(0xFF, 0xFF, 0x60));
        g.setColorAt(0.45, QColor(0xFF, 0xC0, 0x00));
        g.setColorAt(1.0, QColor(0xE0, 0x50, 0x00));
        p.fillPath(wedge, g);
    }
    QRadialGradient glow(burst, 90);
    glow.setColorAt(0.0, QColor(0xFF, 0xFF, 0xE0));
    glow.setColorAt(0.5, QColor(0xFF, 0xF0, 0x80, 200));
    glow.setColorAt(1.0, QColor(0xFF, 0xC0, 0x00, 0));
    p.fillRect(QRect(QPoint(0, 0), kLogoSize), glow);

    QFont face = serif(60);
    const QPainterPath word = fitted_text("KORVANE", face, QRectF(18, 74, 284, 44));
    for (int d = 5; d >= 1; --d)  // extrusion
        p.fillPath(word.translated(d, d), QColor(0x33, 0x22, 0x22));
    p.fillPath(word.translated(-1, -1), QColor(0xE8, 0xE8, 0xE8));  // lit edge
    p.fillPath(word.translated(1, 1), QColor(0x55, 0x55, 0x55));    // shaded edge
    p.fillPath(word, QColor(0x99, 0x99, 0x99));
    p.end();
    QImage indexed = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    indexed.setDevicePixelRatio(ratio);
    return indexed;
}

// The game window in miniature: grey panel with a black frame, red mode bar,
// four rows of tiles with the last cell empty.
QList<std::pair<QRect, QRgb>> icon_rects()
{
    QList<std::pair<QRect, QRgb>> rects = {
        {QRect(3, 0, 27, 32), qRgb(0x00, 0x00, 0x00)},
        {QRect(4, 1, 25, 30), qRgb(0xC0, 0xC0, 0xC0)},
        {QRect(5, 2, 5, 2), qRgb(0xFF, 0x00, 0x00)},
    };
    const QRgb rows[4] = {qRgb(0xFF, 0xFF, 0xFF), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
                          qRgb(0x00, 0x00, 0xFF)};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (r != 3 || c != 3) rects.append({QRect(5 + 6 * c, 7 + 6 * r, 5, 5), rows[r]});
    return rects;
}

QImage icon(int n)
{
    QImage img(n, n, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Edges go to the nearest pixel line, so every square stays solid and
    // crisp. Below 32 pixels a far edge stops a pixel short of the next
    // rectangle's near edge, so the one-pixel gaps between the squares stay,
    // and the frame is drawn one pixel wide at the end.
    const qreal s = n / 32.0;
    auto map = [s](const QRect& r) {
        auto near_edge = [s](int v) { return qRound(v * s); };
        auto far_edge = [s](int start, int end) {
            return std::max(qRound(start * s) + 1, std::min(qRound(end * s), qRound((end + 1) * s) - 1));
        };
        const int x0 = near_edge(r.left()), y0 = near_edge(r.top());
        const int x1 = far_edge(r.left(), r.left() + r.width()), y1 = far_edge(r.top(), r.top() + r.height());
        return QRect(x0, y0, x1 - x0, y1 - y0);
    };
    const auto rects = icon_rects();
    for (const auto& [r, rgb] : rects) p.fillRect(map(r), QColor(rgb));
    const QRect frame = map(rects.front().first);
    const QColor black(rects.front().second);
    p.fillRect(frame.left(), frame.top(), frame.width(), 1, black);
    p.fillRect(frame.left(), frame.bottom(), frame.width(), 1, black);
    p.fillRect(frame.left(), frame.top(), 1, frame.height(), black);
    p.fillRect(frame.right(), frame.top(), 1, frame.height(), black);
    return img;
}

QString icon_svg()
{
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\""
        << " shape-rendering=\"crispEdges\">\n";
    for (const auto& [r, rgb] : icon_rects())
        out << QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(r.left())
                   .arg(r.top())
                   .arg(r.width())
                   .arg(r.height())
                   .arg(QColor(rgb).name());
    out << "</svg>\n";
    return svg;
}

}  // namespace pictures
