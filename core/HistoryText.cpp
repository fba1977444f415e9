#include "core/HistoryText.h"

#include <ctime>
#include <optional>
#include <utility>

#include "core/DecimalText.h"
#include "core/FilledText.h"
#include "core/SessionRecord.h"
#include "core/Translatable.h"

namespace {

const char* const kNone = "—";

// "48（50）", "10.00 秒（2026-12-01）": a figure with another in brackets.
std::string bracketed(const std::string& figure, const std::string& aside)
{
    return filled(tr_text("Record", "%1（%2）"), {figure, aside});
}

// A best figure: its seconds, with the date it was reached when asked.
std::string best_text(const std::optional<BestFigure>& f, bool dated, const char* none)
{
    if (!f) return none;
    const std::string s = seconds_text(f->seconds);
    return dated ? bracketed(s, local_time_text(f->finished_ms, false)) : s;
}

// "通算 12 回　最速 …　3回平均 …", then the other averages on two lines
// of their own, indented.
std::string scope_lines(const std::string& scope, const RecordStats& st, bool dated)
{
    return filled(tr_text("Record", "%1 %2 回　最速 %3　3回平均 %4\n　5回平均 %5　12回平均 %6\n　50回平均 %7　100回平均 %8"),
                  {scope, std::to_string(st.solves), best_text(st.best_single, dated, kNone),
                   best_text(st.best_mean3, dated, kNone), best_text(st.best_ao5, dated, kNone),
                   best_text(st.best_ao12, dated, kNone), best_text(st.best_ao50, dated, kNone),
                   best_text(st.best_ao100, dated, kNone)});
}

// The help a solve had and, for a board the game did not deal, how it
// came: what keeps it out of the bests, in one cell ("戻す・貼り付け").
std::string marks(const SolveSummary& s)
{
    std::vector<std::string> words;
    const std::string help = help_words(s.undo, s.hint, s.auto_run);
    if (!help.empty()) words.push_back(help);
    const char* deal = nullptr;
    switch (s.dealt) {
    case DealKind::Pasted: deal = KORVANE_TR("Record", "貼り付け"); break;
    case DealKind::Retried: deal = KORVANE_TR("Record", "もう一度"); break;
    case DealKind::Replayed: deal = KORVANE_TR("Record", "再生後"); break;
    default: break;  // a stopped AUTO run's board is marked 自動 already
    }
    if (deal) words.push_back(tr_text("Record", deal));
    return word_list(words);
}

}  // namespace

std::string seconds_text(double seconds) { return filled(tr_text("Record", "%1 秒"), {decimal_text(seconds, 2)}); }

std::string local_time_text(int64_t utc_ms, bool with_time)
{
    const std::time_t t = static_cast<std::time_t>(utc_ms / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, with_time ? "%Y-%m-%d %H:%M" : "%Y-%m-%d", &local);
    return text;
}

int64_t solve_number(const SolveSummary& s) { return s.id < 0 ? -s.id : s.id; }

std::vector<std::string> history_column_titles()
{
    static const char* const titles[] = {
        KORVANE_TR("Record", "番号"), KORVANE_TR("Record", "日時"),       KORVANE_TR("Record", "時間（秒）"),
        KORVANE_TR("Record", "手数"), KORVANE_TR("Record", "最短"),       KORVANE_TR("Record", "効率（％）"),
        KORVANE_TR("Record", "手／秒"), KORVANE_TR("Record", "補助"),     KORVANE_TR("Record", "入力"),
        KORVANE_TR("Record", "入力／秒")};
    std::vector<std::string> shown;
    for (const char* t : titles) shown.push_back(tr_text("Record", t));
    return shown;
}

std::vector<std::string> history_cells(const SolveSummary& s, int64_t number, bool pending, int slides)
{
    std::string moves = std::to_string(s.moves);
    if (slides >= 0 && slides != s.moves) moves = bracketed(moves, std::to_string(slides));
    const bool known = s.shortest >= 0;
    const char* const unknown = pending ? "…" : kNone;
    return {std::to_string(number),
            local_time_text(s.finished_ms),
            decimal_text(s.seconds(), 2),
            moves,
            known ? std::to_string(s.shortest) : unknown,
            known && s.moves > 0 ? decimal_text(100.0 * s.shortest / s.moves, 1) : unknown,
            s.timed() ? decimal_text(s.moves / s.seconds(), 2) : kNone,
            marks(s),
            // The inputs (a whole-row move slides several tiles with one):
            // not counted before they were kept.
            s.inputs > 0 ? std::to_string(s.inputs) : kNone,
            s.inputs > 0 && s.timed() ? decimal_text(s.inputs / s.seconds(), 2) : kNone};
}

std::vector<std::string> history_copy_titles()
{
    std::vector<std::string> titles = history_column_titles();
    titles.insert(titles.begin() + 4, tr_text("Record", "戻した分を含む移動"));
    return titles;
}

std::vector<std::string> history_copy_cells(const SolveSummary& s, int64_t number, int slides)
{
    std::vector<std::string> cells = history_cells(s, number, false, -1);
    for (std::string& c : cells)
        if (c == kNone) c.clear();
    // Without undo every slide counted as a move.
    cells.insert(cells.begin() + 4, slides >= 0 ? std::to_string(slides) : !s.undo ? std::to_string(s.moves) : "");
    return cells;
}

std::string history_summary_text(const RecordStats& all_time, const RecordStats& this_run)
{
    return scope_lines(tr_text("Record", "通算"), all_time, true) + "\n" +
           scope_lines(tr_text("Record", "今回"), this_run, false);
}

std::string current_averages_text(const SolveCategory& c, const RecordStats& st)
{
    if (!c.ranked()) return tr_text("Record", "記録外：最速にも平均にも数えません。");
    auto current = [](const std::optional<double>& a) { return a ? seconds_text(*a) : std::string(kNone); };
    return filled(tr_text("Record", "現在　5回平均 %1　12回平均 %2"), {current(st.ao5), current(st.ao12)});
}
