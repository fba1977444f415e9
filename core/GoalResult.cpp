#include "core/GoalResult.h"

#include <optional>

#include "core/DecimalText.h"
#include "core/RecordStats.h"

std::vector<std::string> new_bests(const RecordStats& then, const RecordStats& now, size_t row)
{
    std::vector<std::string> bests;
    const struct {
        std::optional<BestFigure> RecordStats::*figure;
        const char* name;
    } kinds[] = {{&RecordStats::best_single, "単発"}, {&RecordStats::best_ao5, "5回平均"}, {&RecordStats::best_ao12, "12回平均"}};
    for (const auto& k : kinds) {
        const std::optional<BestFigure>& f = now.*k.figure;
        const std::optional<BestFigure>& old = then.*k.figure;
        if (f && old && f->last == row && f->seconds < old->seconds) bests.push_back(k.name);
    }
    return bests;
}

std::string goal_result_text(const SolveSummary& s, bool pending, const std::vector<std::string>& bests)
{
    std::string text = decimal_text(s.seconds(), 2) + " 秒　" + std::to_string(s.moves) + " 手　最短 " +
                       (s.shortest >= 0 ? std::to_string(s.shortest) : std::string(pending ? "…" : "—"));
    const std::string efficiency =
        s.shortest >= 0 && s.moves > 0 ? "効率 " + decimal_text(100.0 * s.shortest / s.moves, 1) + "％" : "";
    if (!bests.empty()) {
        std::string names;
        for (const std::string& b : bests) names += (names.empty() ? "" : "・") + b;
        text += "\n自己ベスト（" + names + "）";
    }
    if (!efficiency.empty()) text += "\n" + efficiency;
    return text;
}
