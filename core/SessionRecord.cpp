#include "core/SessionRecord.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/Game.h"
#include "core/RecordStats.h"

namespace {

uint64_t packed(const Board& b)
{
    uint64_t p = 0;
    for (int i = 0; i < 16; ++i) p |= static_cast<uint64_t>(b[i] & 0xF) << (4 * i);
    return p;
}

}  // namespace

std::optional<double> trimmed_average(const std::vector<double>& values, size_t n)
{
    return average_of(values, n, true);
}

std::string help_words(bool undo, bool hint, bool auto_run)
{
    std::string help;
    for (const auto& [used, word] : {std::pair{undo, "戻す"}, {hint, "ヒント"}, {auto_run, "自動"}})
        if (used) help += (help.empty() ? "" : "・") + std::string(word);
    return help;
}

SolveChart chart_of(const SolveEntry& e)
{
    SolveChart c;
    c.distance = e.distances;
    c.ideal_start = !c.distance.empty() && c.distance.front() >= 0 ? c.distance.front() : e.shortest;
    for (size_t i = 1; i < c.distance.size(); ++i)
        if (c.distance[i - 1] >= 0 && c.distance[i] > c.distance[i - 1]) c.farther.push_back(static_cast<int>(i));
    return c;
}

SessionRecord::SessionRecord(const Game& game, AskDistances ask) : game_(game), ask_(std::move(ask)) {}

SessionRecord::Attempt& SessionRecord::attempt_for(const Board& start)
{
    const uint32_t deal = game_.deal_serial;
    if (!attempt_.open || attempt_.deal != deal) {
        attempt_ = Attempt{};
        attempt_.open = true;
        attempt_.deal = deal;
        attempt_.start = start;
    }
    return attempt_;
}

void SessionRecord::note_dealt(DealKind kind)
{
    Attempt& a = attempt_for(game_.board16());
    a.kind = kind;
    if (a.slides > 0 || a.shortest >= 0 || !ask_) return;
    jobs_.push_back({a.deal, a.start, 0});
    ask_next();
}

void SessionRecord::start_found(uint32_t deal, int distance)
{
    if (distance < 0 && distance != kNoMemory) return;
    if (distance >= 0 && attempt_.open && attempt_.deal == deal) attempt_.shortest = distance;
    for (SolveEntry& e : entries_)
        if (e.deal == deal && e.shortest < 0) {
            if (distance >= 0)
                e.shortest = distance;
            else
                e.no_memory = true;  // until its chart, if asked, tells otherwise
            if (on_found) on_found(e);
            tell();
        }
}

void SessionRecord::slid(int empty_before, bool undo, uint64_t at_us, bool same_input)
{
    const Game& game = game_;
    if (empty_before < 0 || empty_before > 15 || game.mu < 0 || game.mu > 15) return;
    // The board before this slide: the tile that entered empty_before back where the empty cell is now.
    Board before = game.board16();
    std::swap(before[empty_before], before[game.mu]);
    Attempt& a = attempt_for(before);
    if (a.over) return;
    if (a.slides == 0) a.first_us = at_us;
    ++a.slides;
    if (!same_input || a.inputs == 0) ++a.inputs;
    a.undo = a.undo || undo;
    if (a.charted && a.path.size() >= kMaxChartedSlides) {
        a.charted = false;
        a.path = {};
        a.slide_ms = {};
    }
    if (a.charted) {
        a.path.push_back(static_cast<uint8_t>(game.mu));
        a.slide_ms.push_back(static_cast<uint32_t>((at_us - a.first_us) / 1000));
    }
}

void SessionRecord::note_slide(int empty_before, uint64_t at_us, bool same_input)
{
    slid(empty_before, false, at_us, same_input);
}
void SessionRecord::note_undo(int empty_before, uint64_t at_us) { slid(empty_before, true, at_us, false); }

std::optional<int64_t> SessionRecord::solve_micros(uint64_t now_us) const
{
    const Attempt& a = attempt_;
    if (!a.open || a.deal != game_.deal_serial || a.slides == 0) return std::nullopt;
    if (a.over) return a.micros;
    return now_us > a.first_us ? static_cast<int64_t>(now_us - a.first_us) : 0;
}

bool SessionRecord::timing() const
{
    const Attempt& a = attempt_;
    return a.open && a.deal == game_.deal_serial && a.slides > 0 && !a.over;
}

void SessionRecord::note_hint() { attempt_for(game_.board16()).hint = true; }

void SessionRecord::note_goal(uint64_t at_us)
{
    const Game& game = game_;
    if (!attempt_.open || attempt_.deal != game.deal_serial || attempt_.over || attempt_.slides == 0) return;
    Attempt& a = attempt_;
    a.over = true;

    SolveEntry e;
    e.number = ++solved_;
    e.deal = a.deal;
    e.start = a.start;
    e.path = std::move(a.path);
    e.charted = a.charted;
    e.micros = at_us > a.first_us ? static_cast<int64_t>(at_us - a.first_us) : 0;
    a.micros = e.micros;
    e.moves = game.move_count;
    e.inputs = a.inputs;
    e.shortest = a.shortest;
    e.undo = a.undo;
    e.hint = a.hint;
    e.auto_run = a.kind == DealKind::TakenOver;
    e.slide_ms = std::move(a.slide_ms);
    e.dealt = a.kind;
    e.finished_ms = game.sys.utc_ms();
    entries_.push_back(std::move(e));
    if (entries_.size() > kMaxSolves) entries_.pop_front();
    if (on_solved) on_solved(entries_.back());

    if (entries_.back().charted && ask_) jobs_.push_back({0, {}, entries_.back().number});
    tell();
    ask_next();
}

SolveEntry* SessionRecord::find_mut(int number)
{
    if (entries_.empty() || number < entries_.front().number || number > entries_.back().number) return nullptr;
    return &entries_[static_cast<size_t>(number - entries_.front().number)];
}

const SolveEntry* SessionRecord::find(int number) const
{
    return const_cast<SessionRecord*>(this)->find_mut(number);
}

void SessionRecord::ask_next()
{
    while (!asking_ && !jobs_.empty()) {
        const Job job = jobs_.front();
        jobs_.pop_front();
        if (job.number == 0) {
            // Only while the board is still being played, or its solve still lacks it.
            bool wanted = job.deal == game_.deal_serial && !(attempt_.deal == job.deal && attempt_.shortest >= 0);
            for (const SolveEntry& e : entries_) wanted = wanted || (e.deal == job.deal && e.shortest < 0);
            if (wanted) ask_start(job);
        } else if (SolveEntry* e = find_mut(job.number)) {
            ask_chart(*e);
        }
    }
}

void SessionRecord::ask_start(const Job& job)
{
    asking_ = true;
    ask_({job.start}, [](int, int) {},
         [this, deal = job.deal](const std::vector<int>& found) {
             asking_ = false;
             if (!found.empty()) start_found(deal, found.front());
             ask_next();
         });
}

void SessionRecord::ask_chart(SolveEntry& e)
{
    // The goal is 0 away; every other position is asked once, the newest
    // first, so that a long solve's chart fills in from its end.
    const std::vector<Board> along = e.positions();
    std::vector<Board> asked;
    std::unordered_map<uint64_t, int> seen;
    for (size_t i = along.size() - 1; i-- > 0;)
        if (seen.emplace(packed(along[i]), -1).second) asked.push_back(along[i]);

    asking_ = true;
    charting_ = e.number;
    chart_done_ = 0;
    chart_total_ = static_cast<int>(asked.size());
    tell();
    ask_(
        asked,
        [this](int done, int total) {
            chart_done_ = done;
            chart_total_ = total;
            tell();
        },
        [this, number = e.number, asked](const std::vector<int>& found) {
            asking_ = false;
            charting_ = 0;
            if (SolveEntry* e = find_mut(number)) {
                std::unordered_map<uint64_t, int> distance;
                e->no_memory = false;
                for (size_t i = 0; i < asked.size(); ++i) {
                    const int d = i < found.size() ? found[i] : -1;
                    e->no_memory = e->no_memory || d == kNoMemory;
                    distance[packed(asked[i])] = std::max(d, -1);
                }
                const std::vector<Board> along = e->positions();
                e->distances.assign(along.size(), -1);
                for (size_t i = 0; i + 1 < along.size(); ++i) e->distances[i] = distance[packed(along[i])];
                e->distances.back() = 0;
                if (e->shortest < 0) e->shortest = e->distances.front();
                if (on_found) on_found(*e);
            }
            tell();
            ask_next();
        });
}

void SessionRecord::tell()
{
    if (changed) changed();
}
