#include "ui/FormLayout.h"

#include <QMenuBar>
#include <algorithm>

namespace {

const int kCell = 40;
const int kStatusHeight = 22;

}  // namespace

FormLayout FormLayout::of(int size)
{
    // 4×4: a 175 × 268 client area, the board of 160 pixels at (8, 48).
    const int board = kCell * size;
    const int wider = std::max(0, board - 4 * kCell);
    const int taller = board - 4 * kCell;
    const int width = 175 + wider;

    FormLayout f;
    f.central = QSize(width, 268 + taller);
    f.origin = QPoint(8 + std::max(0, 4 * kCell - board) / 2, 48);
    f.bevel = QRect(0, 0, width - 6, 9);
    // The mode buttons across the top: the first and the last at the form's
    // edges, the middle one half-way between them.
    f.demo = QRect(8, 8, 49, 25);
    f.hand = QRect(width - 55, 8, 49, 25);
    f.autob = QRect((f.demo.left() + f.hand.left()) / 2, 8, 49, 25);
    f.memo = QRect(8, 212 + taller, width - 14, 37);
    f.label = QPoint(8, 256 + taller);
    // The moves (and the solve's time) and the clock share the extra width.
    const int moves = 75 + wider / 2;
    f.panels[0] = QRect(0, 2, moves, 20);
    f.panels[1] = QRect(moves + 1, 2, width - moves - 1, 20);
    return f;
}

QSize form_size(QMenuBar* menu, int size)
{
    const FormLayout f = FormLayout::of(size);
    const int width = f.central.width();
    return QSize(width, menu->heightForWidth(width) + f.central.height() + kStatusHeight);
}
