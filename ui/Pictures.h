#pragma once
// The game's pictures, drawn from their outlines at any device pixel ratio:
// the tile faces, the seven mode-button pictures, the splash logo and
// the application icon. At ratio 1 they are the PNGs under resources/pictures,
// which tools/make_pictures.sh writes with these same functions.
//
// A picture of logical size w x h drawn at ratio r is qRound(w r) x qRound(h r)
// pixels (the size QIcon asks for) and carries r as its device pixel ratio.

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <utility>

namespace pictures {

inline constexpr QSize kTileSize{32, 32};
inline constexpr QSize kModeSize{38, 20};
inline constexpr QSize kLogoSize{320, 240};
inline constexpr QSize kIconSize{32, 32};
// The sizes at which the desktop icon is installed.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Mode-button pictures, in image-list order.
enum Mode { DemoActive, DemoPlain, AutoActive, AutoPlain, HandActive, HandPlain, Stop, kModeCount };

QSize pixel_size(QSize logical, qreal ratio);

// Tile k (1 to size² - 1) of a board of size × size cells: the colours of
// its row and its numeral on the whole square.
QImage tile(int k, qreal ratio, int size = 4);

// Mode picture i on its grey ground, opaque.
QImage mode_picture(int i, qreal ratio);
// The same with the grey (the colour of its bottom-left pixel) transparent,
// so the button face shows through: every pixel fully opaque or fully clear.
QImage masked_mode_picture(int i, qreal ratio);
// The seven opaque pictures side by side, as committed in mode_buttons.png.
QImage mode_strip();

QImage logo(qreal ratio);

// The application icon at n x n pixels, and the rectangles (on its 32-pixel
// grid) it is made of, back to front.
QImage icon(int n);
QList<std::pair<QRect, QRgb>> icon_rects();
// The icon as a scalable SVG document.
QString icon_svg();

}  // namespace pictures
