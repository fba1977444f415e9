#include "ui/Bevel.h"

#include <QPainter>

Bevel::Bevel(QWidget* parent) : QWidget(parent)
{
    // Only a frame: clicks go to the widgets it surrounds.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::setShape(Shape s)
{
    shape_ = s;
    update();
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const int r = width() - 1;
    const int b = height() - 1;
    if (shape_ == TopLine) {
        p.setPen(dark);
        p.drawLine(0, 0, r, 0);
        p.setPen(light);
        p.drawLine(0, 1, r, 1);
        return;
    }
    p.setPen(light);
    p.drawLine(0, 0, r, 0);
    p.drawLine(0, 0, 0, b);
    p.setPen(dark);
    p.drawLine(0, b, r, b);
    p.drawLine(r, 0, r, b);
}
