#include "core/GoalResult.h"

#include <optional>

#include "core/DecimalText.h"
#include "core/FilledText.h"
#include "core/RecordStats.h"
#include "core/SessionRecord.h"
#include "core/SolveCategory.h"
#include "core/Translatable.h"

std::vector<std::string> new_bests(const RecordStats& then, const RecordStats& now, size_t row)
{
    std::vector<std::string> bests;
    const struct {
        std::optional<BestFigure> RecordStats::*figure;
        const char* name;
    } kinds[] = {{&RecordStats::best_single, KORVANE_TR("Record", "単発")},
                   {&RecordStats::best_ao5, KORVANE_TR("Record", "5回平均")},
                   {&RecordStats::best_ao12, KORVANE_TR("Record", "12回平均")}};
    for (const auto& k : kinds) {
        const std::optional<BestFigure>& f = now.*k.figure;
        const std::optional<BestFigure>& old = then.*k.figure;
        if (f && old && f->last == row && f->seconds < old->seconds) bests.push_back(k.name);
    }
    return bests;
}

std::string goal_memo_text(const SolveSummary& s, bool pending, const GoalFigures& figures)
{
    const std::string shortest = s.shortest >= 0 ? std::to_string(s.shortest) : std::string(pending ? "…" : "—");
    std::string text = filled(tr_text("Record", "%1 秒　%2 手　最短 %3"),
                              {decimal_text(s.seconds(), 2), std::to_string(s.moves), shortest});
    if (!figures.bests.empty()) {
        std::vector<std::string> names;
        for (const std::string& b : figures.bests) names.push_back(tr_text("Record", b.c_str()));
        text += "\n" + filled(tr_text("Record", "自己ベスト（%1）"), {word_list(names)});
    }
    if (s.shortest >= 0 && s.moves > 0)
        text += "\n" + filled(tr_text("Record", "効率 %1％"), {decimal_text(100.0 * s.shortest / s.moves, 1)});
    if (figures.ao5) {
        auto average = [](const std::optional<double>& a) { return a ? decimal_text(*a, 2) : std::string("—"); };
        text += "\n" + filled(tr_text("Record", "5回平均 %1　12回平均 %2"), {average(figures.ao5), average(figures.ao12)});
    }
    const std::string why = unranked_reason(s.dealt);
    if (!why.empty()) text += "\n" + filled(tr_text("Record", "記録外（%1）"), {why});
    return text;
}

std::string goal_result_text(const SolveSummary& s, bool pending, const std::vector<std::string>& bests)
{
    GoalFigures figures;
    figures.bests = bests;
    return goal_memo_text(s, pending, figures);
}
