#include "ui/ScaleOption.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include "ui/ScreenFit.h"
#include "ui/TKorvane.h"

namespace {

const double kMinScale = 1, kMaxScale = 4;

}  // namespace

bool parse_scale(const std::string& text, double& factor)
{
    double value = 0, unit = 1;
    bool digits = false, point = false, after_point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (point) {
                unit /= 10;
                value += (c - '0') * unit;
                after_point = true;
            } else {
                value = value * 10 + (c - '0');
                if (value > 1000) return false;
            }
            digits = true;
        } else if (c == '.' && digits && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!digits || (point && !after_point) || value < kMinScale || value > kMaxScale) return false;
    factor = value;
    return true;
}

void apply_scale(double factor)
{
    if (factor > 0) qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
}

double scale_that_fits(double asked, int size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || asked <= 0) return asked;
    // The screen in its own pixels; the desktop's scale is the part of the
    // pixel ratio that asked did not make.
    const qreal ratio = screen->devicePixelRatio();
    const QRect area = screen->availableGeometry();
    const QSize pixels(qFloor(area.width() * ratio), qFloor(area.height() * ratio));
    return largest_fitting_scale(asked, TKorvane::largest_window(size), ratio / asked, pixels);
}
