#include "core/SolveCategory.h"

#include <tuple>

#include "core/FilledText.h"
#include "core/Translatable.h"

namespace {

// The unknown length sorts after every known one.
int walk_order(const SolveCategory& c) { return c.kind == SolveCategory::Kind::Walk && c.walk <= 0 ? 1 << 30 : c.walk; }

}  // namespace

bool operator<(const SolveCategory& a, const SolveCategory& b)
{
    return std::make_tuple(a.size, static_cast<int>(a.kind), walk_order(a)) <
           std::make_tuple(b.size, static_cast<int>(b.kind), walk_order(b));
}

SolveCategory category_of(int size, DealKind dealt, int walk)
{
    SolveCategory c;
    c.size = size;
    switch (dealt) {
    case DealKind::Uniform: c.kind = SolveCategory::Kind::Uniform; break;
    case DealKind::Walked:
        c.kind = SolveCategory::Kind::Walk;
        c.walk = walk > 0 ? walk : 0;
        break;
    default: c.kind = SolveCategory::Kind::Unranked; break;
    }
    return c;
}

size_t ranked_count(const std::vector<SolveSummary>& solves, const SolveCategory& c)
{
    size_t n = 0;
    for (const SolveSummary& s : solves)
        if (s.counts() && category_of(s) == c) ++n;
    return n;
}

std::string category_text(const SolveCategory& c)
{
    const std::string size = std::to_string(c.size);
    switch (c.kind) {
    case SolveCategory::Kind::Uniform: return filled(tr_text("Record", "%1×%1 一様ランダム"), {size});
    case SolveCategory::Kind::Walk:
        if (c.walk <= 0) return filled(tr_text("Record", "%1×%1 シャッフル（手数不明）"), {size});
        return filled(tr_text("Record", "%1×%1 %2手シャッフル"), {size, std::to_string(c.walk)});
    case SolveCategory::Kind::Unranked: break;
    }
    return filled(tr_text("Record", "%1×%1 記録外（貼り付けなど）"), {size});
}

std::string unranked_reason(DealKind dealt)
{
    switch (dealt) {
    case DealKind::Pasted: return tr_text("Record", "貼り付けた盤");
    case DealKind::Retried: return tr_text("Record", "もう一度の盤");
    case DealKind::Replayed: return tr_text("Record", "再生で見た盤");
    case DealKind::TakenOver: return tr_text("Record", "自動から続けた盤");
    case DealKind::Uniform:
    case DealKind::Walked: break;
    }
    return {};
}
