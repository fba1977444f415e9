// Draws the game's pictures: the fifteen tile faces, the strip of seven
// mode-button pictures, the application icon and the splash logo.
//   korvane_make_pictures <output folder>
// The PNGs are committed under resources/pictures and embedded through the
// .qrc; tools/make_pictures.sh rebuilds them.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

namespace {

// The outline of text, scaled to exactly fill box (no antialiasing is
// implied; the caller chooses the render hints).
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

QImage tile(int k)
{
    struct Colours { QColor back, numeral; };
    static const Colours rows[4] = {
        {QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80)},
        {QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00)},
        {QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x80, 0x00)},
        {QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0xFF, 0x00)},
    };
    const Colours& c = rows[(k - 1) / 4];
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(c.back);

    QFont serif("DejaVu Serif");
    serif.setBold(true);
    serif.setPixelSize(40);
    const QString text = QString::number(k);
    // Numerals keep the face's proportions; only their height is set.
    const qreal h = k >= 13 ? 16 : 14;
    QPainterPath probe;
    probe.addText(0, 0, serif, text);
    const qreal w = probe.boundingRect().width() * h / probe.boundingRect().height();
    const QRectF box((32 - w) / 2, (32 - h) / 2, w, h);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(fitted_text(text, serif, box), c.numeral);
    return img;
}

// Seven 38 x 20 pictures side by side, in image-list order.
QImage mode_strip()
{
    const QColor grey(189, 189, 189);
    struct Pic { const char* word; bool active; };
    static const Pic pics[7] = {{"DEMO", true}, {"DEMO", false}, {"AUTO", true}, {"AUTO", false},
                                {"HAND", true}, {"HAND", false}, {"STOP", false}};
    QImage img(38 * 7, 20, QImage::Format_RGB32);
    img.fill(grey);
    QPainter p(&img);
    // Crisp pixels: the grey around the letters becomes transparent, so no
    // edge pixel may be a blend with it.
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont serif("DejaVu Serif");
    serif.setBold(true);
    serif.setPixelSize(40);
    for (int i = 0; i < 7; ++i) {
        const int x0 = 38 * i;
        if (pics[i].active) p.fillRect(x0 + 3, 2, 32, 16, QColor(0xFF, 0xFF, 0x00));
        const QColor ink = pics[i].active ? QColor(0xFF, 0x00, 0x00) : QColor(0, 0, 0);
        p.fillPath(fitted_text(pics[i].word, serif, QRectF(x0 + 3.5, 6, 31, 8)), ink);
    }
    return img;
}

// The game window in miniature: grey panel, red mode bar, four rows of tiles.
QImage icon()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QColor grey(0xC0, 0xC0, 0xC0);
    p.fillRect(3, 0, 27, 32, Qt::black);
    p.fillRect(4, 1, 25, 30, grey);
    p.fillRect(5, 2, 5, 2, QColor(0xFF, 0x00, 0x00));
    const QColor rows[4] = {Qt::white, QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x00),
                            QColor(0x00, 0x00, 0xFF)};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            if (r == 3 && c == 3) continue;  // the empty cell
            p.fillRect(5 + 6 * c, 7 + 6 * r, 5, 5, rows[r]);
        }
    return img;
}

// 320 x 240, of which the splash shows the upper 129 rows: rays of light on
// deep red, rising from a burst below the visible part, and the logotype in
// bevelled grey letters across the lower half of what is seen.
QImage logo()
{
    QImage img(320, 240, QImage::Format_RGB32);
    img.fill(QColor(0x88, 0x00, 0x00));
    QPainter p(&img);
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
    p.fillRect(img.rect(), glow);

    QFont face("DejaVu Serif");
    face.setBold(true);
    face.setPixelSize(60);
    const QPainterPath word = fitted_text("KORVANE", face, QRectF(18, 74, 284, 44));
    for (int d = 5; d >= 1; --d)  // extrusion
        p.fillPath(word.translated(d, d), QColor(0x33, 0x22, 0x22));
    p.fillPath(word.translated(-1, -1), QColor(0xE8, 0xE8, 0xE8));  // lit edge
    p.fillPath(word.translated(1, 1), QColor(0x55, 0x55, 0x55));    // shaded edge
    p.fillPath(word, QColor(0x99, 0x99, 0x99));
    p.end();
    return img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

bool save(const QImage& img, const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) return 1;
    bool ok = true;
    for (int k = 1; k <= 15; ++k) ok &= save(tile(k), dir, QString("tile%1.png").arg(k, 2, 10, QChar('0')));
    ok &= save(mode_strip(), dir, "mode_buttons.png");
    ok &= save(icon(), dir, "korvane.png");
    ok &= save(logo(), dir, "logo.png");
    return ok ? 0 : 1;
}
