#pragma once
// The ticks of a chart's axis that starts at 0: round steps (1, 2 or 5
// times a power of ten, never below 1) and a top on a tick, so that every
// label is a round number and the highest value lies inside.

struct AxisTicks {
    int step = 1;
    int top = 1;  // a multiple of step, at least max and at least step
};

// The smallest round step that reaches max in no more than most steps.
AxisTicks round_ticks(double max, int most = 10);
