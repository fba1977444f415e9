#include "core/UndoHistory.h"

HandMove UndoHistory::pop()
{
    const HandMove m = moves_.back();
    moves_.pop_back();
    return m;
}
