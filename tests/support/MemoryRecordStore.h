#pragma once
// A record store kept in memory, for the tests and benchmarks of what reads
// and writes the record: every solve as given, keys counting up from 1.
// failing set, nothing more is kept (as a file that cannot be used) until
// it is cleared again.

#include <algorithm>
#include <map>
#include <set>

#include "storage/RecordStore.h"

class MemoryRecordStore : public RecordStore {
public:
    // What problem() says once the store fails; set failing to fail.
    std::string failing;
    // Whether writes are taken (a newer game's file is read only).
    bool can_write = true;
    // The solves kept, by key (oldest first).
    std::map<int64_t, SolveEntry> solves;

    std::string problem() const override { return problem_; }
    bool writable() const override { return can_write && problem_.empty(); }
    bool retrying() const override { return can_write; }

    bool add(SolveEntry& e) override
    {
        if (!usable()) return false;
        e.stored_id = ++last_id_;
        solves[e.stored_id] = e;
        return true;
    }
    bool update_distances(const SolveEntry& e) override
    {
        auto it = solves.find(e.stored_id);
        if (!usable()) return false;
        if (it == solves.end()) return true;  // deleted meanwhile
        it->second.shortest = e.shortest;
        it->second.distances = e.distances;
        it->second.no_memory = e.no_memory;
        return true;
    }
    std::vector<int64_t> unmeasured() override
    {
        std::vector<int64_t> out;
        for (const auto& [id, e] : solves)
            if ((e.size == 3 || e.size == 4) && e.shortest < 0 && e.charted && !e.no_memory && !e.path.empty())
                out.push_back(id);
        return out;
    }
    std::vector<SolveSummary> summaries(int size) override
    {
        std::vector<SolveSummary> out;
        out.reserve(solves.size());
        for (const auto& [id, e] : solves)
            if (e.size == size) out.push_back(summary_of(e));
        // Oldest first, as a store orders them: by the time, then the key.
        std::stable_sort(out.begin(), out.end(),
                         [](const SolveSummary& a, const SolveSummary& b) { return a.finished_ms < b.finished_ms; });
        return out;
    }
    int64_t count() override { return static_cast<int64_t>(solves.size()); }
    std::vector<int> sizes() override
    {
        std::set<int> found;
        for (const auto& [id, e] : solves) found.insert(e.size);
        return {found.begin(), found.end()};
    }
    std::optional<SolveEntry> load(int64_t id) override
    {
        auto it = solves.find(id);
        if (it == solves.end()) return std::nullopt;
        return it->second;
    }
    bool remove(int64_t id) override
    {
        if (!usable()) return false;
        return solves.erase(id) > 0;
    }

private:
    bool usable()
    {
        problem_ = failing;
        return problem_.empty() && can_write;
    }

    std::string problem_;
    int64_t last_id_ = 0;
};
