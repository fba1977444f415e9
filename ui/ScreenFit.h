#pragma once
// Where a window opens: at the place it asks for when it fits there,
// otherwise moved just far enough to lie fully inside the screen's usable
// area; a window larger than the area keeps the area's top-left corner.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

QPoint fit_on_screen(QPoint wanted, QSize size, const QRect& area);

// The largest scale, up to asked and in steps of a quarter, at which a
// window of the given size at scale 1 fits, title bar and borders included,
// into the given screen pixels; desktop_scale is the desktop's own factor,
// by which both the window and its frame grow. asked itself when it fits,
// 1 when nothing does.
double largest_fitting_scale(double asked, QSize window, double desktop_scale, QSize pixels);

// Moves w to wanted, fitted into the available area of the screen it opens
// on (the primary screen unless it has one).
void move_onto_screen(QWidget* w, QPoint wanted);

// Where a box of the given size (frame included) opens beside a window's
// frame without covering it: at its right, else its left, else below, else
// above, each top- or left-aligned with the window and fitted into the
// area; where none has room, over the window's middle, fitted.
QPoint beside(const QRect& window, QSize size, const QRect& area);

// Moves the box w (not yet shown) beside the window of;
// its frame taken as its size until it is known.
void place_beside(QWidget* w, const QWidget* of);
