// The record window's axes: round steps from 0 and a top on a tick.
#include <gtest/gtest.h>

#include "core/ChartTicks.h"

TEST(ChartTicks, RoundStepsAndATopOnATickForEachRange)
{
    const struct {
        double max;
        int step, top;
    } cases[] = {
        {0, 1, 1},        // nothing to show: one step
        {1, 1, 1},        {7, 1, 7},        {10, 1, 10},   {11, 2, 12},  {20, 2, 20},
        {21, 5, 25},      {46, 5, 50},      {50, 5, 50},   {51, 10, 60}, {99.5, 10, 100},
        {101, 20, 120},   {3.2, 1, 4},      {487, 50, 500}, {1234, 200, 1400},
        {100000, 10000, 100000},
    };
    for (const auto& c : cases) {
        const AxisTicks t = round_ticks(c.max);
        EXPECT_EQ(t.step, c.step) << c.max;
        EXPECT_EQ(t.top, c.top) << c.max;
        EXPECT_EQ(t.top % t.step, 0) << c.max;
        EXPECT_GE(t.top, c.max) << c.max;
        EXPECT_LE(t.top / t.step, 10) << c.max;
    }
}
