#pragma once
// Where a window opens: at the place it asks for when it fits there,
// otherwise moved just far enough to lie fully inside the screen's usable
// area; a window larger than the area keeps the area's top-left corner.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

QPoint fit_on_screen(QPoint wanted, QSize size, const QRect& area);

// Moves w to wanted, fitted into the available area of the screen it opens
// on (the primary screen unless it has one).
void move_onto_screen(QWidget* w, QPoint wanted);
