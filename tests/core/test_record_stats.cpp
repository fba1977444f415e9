// The figures over a history of solves (best single, means and averages,
// the rolling average) and the history's CSV text.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "core/RecordCsv.h"
#include "core/RecordStats.h"
#include "core/Translatable.h"
#include "storage/RecordStore.h"

namespace {

// v_i = 10 + (7i mod 13): as i runs, 7i mod 13 passes every residue 0..12
// once in each 13 values, so the counts of each value are easy to tell.
std::vector<double> rule(size_t count, double base_before_50 = 10, double base_from_50 = 10)
{
    std::vector<double> v;
    for (size_t i = 0; i < count; ++i) v.push_back((i < 50 ? base_before_50 : base_from_50) + static_cast<double>(i * 7 % 13));
    return v;
}

void expect_figure(const std::optional<double>& got, double expected)
{
    if (expected < 0) {
        EXPECT_FALSE(got.has_value());
    } else {
        ASSERT_TRUE(got.has_value());
        EXPECT_NEAR(*got, expected, 1e-9);
    }
}

TEST(AverageOf, TakesTheNewestNAndDropsFivePercentOfEachEndAtLeastOne)
{
    const struct {
        std::vector<double> values;  // oldest first
        size_t n;
        bool trimmed;
        double expected;  // -1: none
    } cases[] = {
        {{4, 1, 7}, 3, false, 4},
        {{100, 2, 3, 7}, 3, false, 4},  // newest three: (2 + 3 + 7) / 3
        {{1, 2}, 3, false, -1},
        {{9, 1, 5}, 3, true, 5},  // 1 and 9 dropped
        {{9, 1}, 2, true, -1},    // nothing left once both ends are dropped
        {{9, 1}, 2, false, 5},
        {{1, 2, 3}, 0, false, -1},
        {{1, 2, 3}, 0, true, -1},
        {{5, 1, 9, 3, 4}, 5, true, 4},            // 1 and 9 dropped: 12 / 3
        {{100, 100, 5, 1, 9, 3, 4}, 5, true, 4},  // only the newest five
        {{2, 2, 2, 2, 2}, 5, true, 2},
        {{10, 20, 30, 40}, 5, true, -1},
        {{12, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 60}, 12, true, 7.1},  // 1 and 60 dropped: 71 / 10
        // i = 0..49: the residues 0..12 three times (39 values), then those
        // of i = 39..49: 0 7 1 8 2 9 3 10 4 11 5. So each residue four times
        // but 6 and 12 three times; the sum of the residues 4·60 + 3·18 =
        // 294. Three dropped of each end: 0 0 0 and 12 12 12, leaving 258 over
        // 44 values: (440 + 258) / 44 = 349 / 22.
        {rule(50), 50, true, 349.0 / 22},
        // i = 47..49: residues 4 11 5, (14 + 21 + 15) / 3.
        {rule(50), 3, false, 50.0 / 3},
        {rule(49), 50, true, -1},
        // i = 0..99: residues seven times each (91 values), then 0 7 1 8 2 9
        // 3 10 4: sum 7·78 + 44 = 590. Five dropped of each end: five 0s and
        // five 12s (60), leaving 530 over 90: (900 + 530) / 90 = 143 / 9.
        {rule(100), 100, true, 143.0 / 9},
        {rule(99), 100, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.values) + " n=" + std::to_string(c.n) + (c.trimmed ? " trimmed" : ""));
        expect_figure(average_of(c.values, c.n, c.trimmed), c.expected);
    }
}

TEST(RollingAverage, AgreesWithTheAverageOfEachWindow)
{
    std::mt19937 rng(20261216);
    std::uniform_real_distribution<double> spread(5, 60);
    std::uniform_int_distribution<int> few(1, 6);  // many equal values at the window's edges
    std::vector<double> smooth, lumpy;
    for (int i = 0; i < 300; ++i) {
        smooth.push_back(spread(rng));
        lumpy.push_back(few(rng));
    }
    const std::pair<size_t, bool> kinds[] = {{3, false}, {5, true}, {12, true}, {50, true}, {100, true}, {12, false}};
    for (const auto* values : {&smooth, &lumpy})
        for (const auto& [n, trimmed] : kinds) {
            SCOPED_TRACE("n=" + std::to_string(n) + (trimmed ? " trimmed" : "") + (values == &lumpy ? " lumpy" : ""));
            const auto rolled = rolling_average(*values, n, trimmed);
            ASSERT_EQ(rolled.size(), values->size());
            for (size_t i = 0; i < values->size(); ++i) {
                const auto direct = average_of(std::vector<double>(values->begin(), values->begin() + i + 1), n, trimmed);
                ASSERT_EQ(rolled[i].has_value(), direct.has_value()) << "at " << i;
                if (direct) {
                    ASSERT_NEAR(*rolled[i], *direct, 1e-9) << "at " << i;
                }
            }
        }
    EXPECT_EQ(rolling_average({1, 2, 3, 4}, 5), (std::vector<std::optional<double>>(4)));
    EXPECT_EQ(rolling_average({1, 2, 3, 4}, 0, false), (std::vector<std::optional<double>>(4)));
    EXPECT_EQ(rolling_average({1, 2, 3, 4}, 2, true), (std::vector<std::optional<double>>(4)));
}

constexpr int64_t kT0 = 1797429909000;  // 2026-12-16T14:05:09Z

SolveSummary solve(double seconds, const char* help = "")
{
    SolveSummary s;
    s.micros = static_cast<int64_t>(seconds * 1e6 + 0.5);
    s.moves = 50;
    const std::string h = help;
    s.undo = h == "undo";
    s.hint = h == "hint";
    s.auto_run = h == "auto";
    return s;
}

std::vector<SolveSummary> dated(std::vector<SolveSummary> solves)
{
    for (size_t i = 0; i < solves.size(); ++i) solves[i].finished_ms = kT0 + static_cast<int64_t>(i) * 60000;
    return solves;
}

void expect_best(const std::optional<BestFigure>& got, double seconds, size_t last)
{
    ASSERT_TRUE(got.has_value());
    EXPECT_NEAR(got->seconds, seconds, 1e-9);
    EXPECT_EQ(got->last, last);
    EXPECT_EQ(got->finished_ms, kT0 + static_cast<int64_t>(last) * 60000);
}

TEST(RecordStats, CountsCleanTimedSolvesAndKeepsTheEarliestOfEqualBests)
{
    const auto solves = dated({
        solve(5),             // 0
        solve(3, "undo"),     // 1
        solve(4),             // 2
        solve(0.005),         // 3: quicker than the timer tells
        solve(6),             // 4
        solve(2, "hint"),     // 5
        solve(2.5),           // 6
        solve(7, "auto"),     // 7
        solve(3),             // 8
        solve(2.5),           // 9
        solve(4),             // 10
    });
    // Counted (index: seconds): 0:5 2:4 4:6 6:2.5 8:3 9:2.5 10:4.
    // Means of 3 ending at 4, 6, 8, 9, 10: 15/3, 12.5/3, 11.5/3, 8/3, 9.5/3.
    // Averages of 5 (2.5 and 6 dropped from each) ending at 8: (5+4+3)/3,
    // at 9: (4+3+2.5)/3, at 10: (3+2.5+4)/3, the same as at 9.
    const RecordStats r = record_stats(solves);
    EXPECT_EQ(r.solves, 11u);
    EXPECT_EQ(r.counted, 7u);
    expect_best(r.best_single, 2.5, 6);
    expect_best(r.best_mean3, 8.0 / 3, 9);
    expect_best(r.best_ao5, 9.5 / 3, 9);
    expect_figure(r.mean3, 9.5 / 3);
    expect_figure(r.ao5, 9.5 / 3);
    EXPECT_FALSE(r.best_ao12 || r.best_ao50 || r.best_ao100);
    EXPECT_FALSE(r.ao12 || r.ao50 || r.ao100);

    const RecordStats none = record_stats({});
    EXPECT_EQ(none.counted, 0u);
    EXPECT_FALSE(none.best_single || none.best_mean3 || none.mean3);
}

TEST(RecordStats, AveragesOfFiftyAndAHundredOverTheWholeHistory)
{
    // 100 counted solves, each followed by one with an undo (so counted
    // solve c is solve 2c): v_c = 10 + (7c mod 13) s for c < 50 and
    // 23 + (7c mod 13) s after, every later one slower than any earlier.
    std::vector<SolveSummary> solves;
    for (double v : rule(100, 10, 23)) {
        solves.push_back(solve(v));
        solves.push_back(solve(1, "undo"));
    }
    solves = dated(solves);
    const RecordStats r = record_stats(solves);
    EXPECT_EQ(r.counted, 100u);
    // Each window of 50 after the first swaps a value for a larger one, so
    // none is better than the first: 349 / 22 (as in AverageOf), ending at
    // counted 49.
    expect_best(r.best_ao50, 349.0 / 22, 98);
    // The newest 50, c = 50..99: residues 11 12, three full rounds, 0..8:
    // four each but 5 and 11 three times, sum 296, so the values' sum
    // 1150 + 296 = 1446. Dropped: three 23s and three 35s (174), leaving
    // 1272 / 44 = 318 / 11.
    expect_figure(r.ao50, 318.0 / 11);
    // All 100: sum 794 + 1446 = 2240. Dropped: the lowest five, 10 10 10 10
    // 11 (51), the highest five, 35 35 35 35 34 (174): 2015 / 90 = 403 / 18.
    expect_best(r.best_ao100, 403.0 / 18, 198);
    expect_figure(r.ao100, 403.0 / 18);
    expect_best(r.best_single, 10, 0);
}

TEST(RecordStats, ATimeNoClockCouldReachCountsAsTheLongestAndOverflowsNoSum)
{
    // A damaged row's time, twice, among ordinary ones: 10 20 30 40 50 M M
    // 60 70 80 90 100. Summed as they are, the windows holding one M in
    // their kept middle overflow 64 bits.
    std::vector<SolveSummary> solves;
    for (double s : {10, 20, 30, 40, 50}) solves.push_back(solve(s));
    for (int i = 0; i < 2; ++i) {
        solves.push_back(solve(1));
        solves.back().micros = INT64_MAX;
    }
    for (double s : {60, 70, 80, 90, 100}) solves.push_back(solve(s));
    const RecordStats r = record_stats(dated(solves));
    const double longest = static_cast<double>(kLongestMicros) / 1e6;
    EXPECT_EQ(r.counted, 12u);
    expect_best(r.best_single, 10, 0);
    expect_best(r.best_ao5, 30, 4);  // 10 and 50 dropped; every later window holds an M or is slower
    expect_figure(r.ao5, 80);
    // All twelve: 10 and one M dropped, the other M counted as the longest.
    ASSERT_TRUE(r.ao12);
    EXPECT_NEAR(*r.ao12, (540 + longest) / 10, 1e-6);
    expect_best(r.best_mean3, 20, 2);
}

// A language other than the one written: every text it translates reads
// otherwise.
std::string english_words(const char*, const char* text) { return std::string("[en] ") + text; }

// The file reads the same in either language: ASCII titles and help
// words, each solve by its number in the record (a deleted one leaves a
// gap), its time to the microsecond kept.
TEST(RecordCsv, OneLinePerSolveWithTitlesAndRfc4180Quoting)
{
    SolveSummary a = solve(12.345678);
    a.id = 1;
    a.finished_ms = kT0 + 999;  // the seconds are cut, not rounded
    a.moves = 60;
    a.shortest = 48;
    SolveSummary b = solve(9);
    b.id = 2;
    b.finished_ms = 1798859045000;  // 2027-01-02T03:04:05Z
    b.moves = 70;
    b.undo = b.hint = true;
    SolveSummary c = solve(30.5, "auto");
    c.id = 5;  // 3 and 4 deleted
    c.finished_ms = 1798859046000;
    c.moves = 55;
    c.shortest = 52;  // 94.54… %
    c.inputs = 21;    // whole rows moved: fewer inputs than moves
    c.size = 5;
    SolveSummary d = solve(0);
    d.id = -7;  // kept in memory only: this run's seventh solve
    d.micros = 1;
    const std::string titles = "number,finished_utc,seconds,moves,shortest,efficiency_percent,help,size,inputs\r\n";
    const std::string rows = "1,2026-12-16T14:05:09Z,12.345678,60,48,80.0,,4x4,\r\n"
                             "2,2027-01-02T03:04:05Z,9.000000,70,,,undo hint,4x4,\r\n"
                             "5,2027-01-02T03:04:06Z,30.500000,55,52,94.5,auto,5x5,21\r\n"
                             "7,1970-01-01T00:00:00Z,0.000001,50,,,,4x4,\r\n";
    for (const TextTranslator translator : {TextTranslator(nullptr), TextTranslator(&english_words)}) {
        set_text_translator(translator);
        EXPECT_EQ(record_csv({a, b, c, d}), titles + rows);
        EXPECT_EQ(record_csv({}), titles);
    }
    set_text_translator(nullptr);

    // Every microsecond as it is, far past what a double holds exactly.
    const std::pair<int64_t, const char*> micros[] = {
        {0, "0.000000"}, {999999, "0.999999"}, {1000000, "1.000000"}, {-1500000, "-1.500000"},
        {INT64_MAX, "9223372036854.775807"}, {INT64_MIN, "-9223372036854.775808"},
    };
    for (const auto& [value, text] : micros) EXPECT_EQ(micros_text(value), text) << value;

    const std::pair<std::string, std::string> fields[] = {
        {"戻す・ヒント", "戻す・ヒント"}, {"", ""},           {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""}, {"two\r\nlines", "\"two\r\nlines\""}, {"cr\r", "\"cr\r\""},
    };
    for (const auto& [text, written] : fields) EXPECT_EQ(csv_field(text), written) << text;
}

}  // namespace
