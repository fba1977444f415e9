#include "core/HistoryText.h"

#include <ctime>
#include <optional>
#include <utility>

#include "core/DecimalText.h"
#include "core/SessionRecord.h"

namespace {

const char* const kNone = "—";

// A best figure: its seconds, with the date it was reached when asked.
std::string best_text(const std::optional<BestFigure>& f, bool dated, const char* none)
{
    if (!f) return none;
    std::string s = decimal_text(f->seconds, 2) + " 秒";
    if (dated) s += "（" + local_time_text(f->finished_ms, false) + "）";
    return s;
}

// "通算 12 回　最速 …　3回平均 …", then the other averages on two lines
// of their own, indented.
std::string scope_lines(const char* scope, const RecordStats& st, bool dated)
{
    auto average = [&](const char* name, const std::optional<BestFigure>& f) {
        return std::string(name) + " " + best_text(f, dated, kNone);
    };
    return std::string(scope) + " " + std::to_string(st.solves) + " 回　最速 " + best_text(st.best_single, dated, kNone) +
           "　" + average("3回平均", st.best_mean3) + "\n　" + average("5回平均", st.best_ao5) + "　" +
           average("12回平均", st.best_ao12) + "\n　" + average("50回平均", st.best_ao50) + "　" +
           average("100回平均", st.best_ao100);
}

}  // namespace

std::string local_time_text(int64_t utc_ms, bool with_time)
{
    const std::time_t t = static_cast<std::time_t>(utc_ms / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, with_time ? "%Y-%m-%d %H:%M" : "%Y-%m-%d", &local);
    return text;
}

const std::vector<std::string>& history_column_titles()
{
    static const std::vector<std::string> titles = {"番号", "日時", "時間（秒）", "手数", "最短", "効率（％）", "手／秒",
                                                    "補助", "入力", "入力／秒"};
    return titles;
}

std::vector<std::string> history_cells(const SolveSummary& s, size_t number, bool pending, int slides)
{
    std::string moves = std::to_string(s.moves);
    if (slides >= 0 && slides != s.moves) moves += "（" + std::to_string(slides) + "）";
    const bool known = s.shortest >= 0;
    const char* const unknown = pending ? "…" : kNone;
    return {std::to_string(number),
            local_time_text(s.finished_ms),
            decimal_text(s.seconds(), 2),
            moves,
            known ? std::to_string(s.shortest) : unknown,
            known && s.moves > 0 ? decimal_text(100.0 * s.shortest / s.moves, 1) : unknown,
            s.timed() ? decimal_text(s.moves / s.seconds(), 2) : kNone,
            help_words(s.undo, s.hint, s.auto_run),
            // The inputs (a whole-row move slides several tiles with one):
            // not counted before they were kept.
            s.inputs > 0 ? std::to_string(s.inputs) : kNone,
            s.inputs > 0 && s.timed() ? decimal_text(s.inputs / s.seconds(), 2) : kNone};
}

std::string history_summary_text(const RecordStats& all_time, const RecordStats& this_run)
{
    return scope_lines("通算", all_time, true) + "\n" + scope_lines("今回", this_run, false);
}
