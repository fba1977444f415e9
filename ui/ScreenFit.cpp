#include "ui/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

QRect area_of(QWidget* w)
{
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The window frame (title bar, borders) is only known once the window is on
// the screen: when it is first exposed, the whole frame is fitted once more.
// Nothing moves if the frame already lies on the screen.
class RefitWhenExposed : public QObject {
public:
    explicit RefitWhenExposed(QWidget* w) : QObject(w), widget_(w) { w->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::Show && widget_->windowHandle()) {
            widget_->removeEventFilter(this);
            widget_->windowHandle()->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && widget_ && widget_->windowHandle() == watched &&
                   widget_->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            const QRect frame = widget_->frameGeometry();
            const QPoint fitted = fit_on_screen(frame.topLeft(), frame.size(), area_of(widget_));
            // Through the window: the widget may still hold the place it
            // asked for before the window manager placed its frame.
            if (fitted != frame.topLeft()) widget_->windowHandle()->setFramePosition(fitted);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> widget_;
};

}  // namespace

QPoint fit_on_screen(QPoint wanted, QSize size, const QRect& area)
{
    if (area.isEmpty()) return wanted;
    auto fit = [](int want, int length, int lo, int room) {
        // Too long for the area: start at its edge.
        if (length >= room) return lo;
        return std::clamp(want, lo, lo + room - length);
    };
    return QPoint(fit(wanted.x(), size.width(), area.left(), area.width()),
                  fit(wanted.y(), size.height(), area.top(), area.height()));
}

double largest_fitting_scale(double asked, QSize window, double desktop_scale, QSize pixels)
{
    // The frame a window manager adds is not known before the window is on
    // the screen: room for a usual title bar and borders is kept.
    const double frame_w = 8 * desktop_scale, frame_h = 40 * desktop_scale;
    auto fits = [&](double f) {
        const double scale = f * desktop_scale;
        return std::ceil(window.width() * scale) + frame_w <= pixels.width() &&
               std::ceil(window.height() * scale) + frame_h <= pixels.height();
    };
    if (fits(asked)) return asked;
    // Quarters keep the board's 4-pixel grid on whole screen pixels.
    for (double f = std::floor(asked * 4) / 4; f > 1; f -= 0.25)
        if (fits(f)) return f;
    return 1;
}

void move_onto_screen(QWidget* w, QPoint wanted)
{
    // Before the window is first shown its frame is not known; until then
    // the window's own size stands for it.
    const QSize size = w->frameGeometry().size().expandedTo(w->size());
    w->move(fit_on_screen(wanted, size, area_of(w)));
    if (!w->isVisible()) new RefitWhenExposed(w);
}

QPoint beside(const QRect& window, QSize size, const QRect& area)
{
    const int gap = 8;
    const QPoint places[] = {
        {window.right() + 1 + gap, window.top()},
        {window.left() - gap - size.width(), window.top()},
        {window.left(), window.bottom() + 1 + gap},
        {window.left(), window.top() - gap - size.height()},
    };
    for (const QPoint& p : places) {
        const QRect box(fit_on_screen(p, size, area), size);
        if (area.isEmpty() || (area.contains(box) && !box.intersects(window))) return box.topLeft();
    }
    return fit_on_screen(window.center() - QPoint(size.width() / 2, size.height() / 2), size, area);
}

void place_beside(QWidget* w, const QWidget* of)
{
    w->adjustSize();
    w->move(beside(of->frameGeometry(), w->frameGeometry().size().expandedTo(w->size()), area_of(w)));
}
