#pragma once
// Where the main form puts its controls for a board of size × size cells of
// 40 pixels: the board under the mode buttons, the memo and its label under
// the board, the status bar's two panels at the bottom. The form grows to
// the right and down with the board; a board narrower than 4×4 stands in the
// middle of the 4×4 form's width, which the mode buttons need. At 4×4 these
// are the form's places as they have always been.

#include <QPoint>
#include <QRect>
#include <QSize>

class QMenuBar;

struct FormLayout {
    QSize central;   // the client area above the status bar
    QPoint origin;   // the board's top-left cell
    QRect bevel;     // the line under the menu
    QRect demo, autob, hand;  // the mode buttons
    QRect memo;
    QPoint label;    // LbMem's top-left
    QRect panels[2];  // in the status bar

    static FormLayout of(int size);
};

// The whole form's fixed size: the menu bar (which may take more than one
// row at the form's width), the client area and the 22-pixel status bar.
QSize form_size(QMenuBar* menu, int size);
