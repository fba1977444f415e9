#include "core/ChartTicks.h"

#include <algorithm>
#include <cmath>

AxisTicks round_ticks(double max, int most)
{
    if (!(max > 0)) max = 1;
    if (most < 1) most = 1;
    AxisTicks t;
    for (long long scale = 1;; scale *= 10)
        for (int m : {1, 2, 5}) {
            const long long step = m * scale;
            const long long steps = static_cast<long long>(std::ceil(max / static_cast<double>(step)));
            if (steps <= most) {
                t.step = static_cast<int>(step);
                t.top = static_cast<int>(std::max(1LL, steps) * step);
                return t;
            }
        }
}
