// Runs korvane-solve on every lower half (cells 8 to 15) that moves can
// solve, behind a solved top half, and checks each result against shortest
// distances from a plain breadth-first search of its own:
//   - solved, with no phase-1 move (tiles 1 to 8 are home already);
//   - the path is a sequence of legal slides that ends in the solved order;
//   - phase 2 is exactly as long as the distance (2, out and back, at 0).
//
// usage: korvane-check-lower-halves PATH-TO-korvane-solve

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/LowerHalfDistances.h"

namespace {

using Lower = LowerHalf;

// Yields an empty vector for an empty string, so a field missing from a result line shows up as a
// board without 16 cells or as a path without moves.
std::vector<int> csv(const std::string& s)
{
    std::vector<int> v;
    std::stringstream in(s);
    for (std::string f; std::getline(in, f, ',');) v.push_back(std::atoi(f.c_str()));
    return v;
}

// The value of "name=" in a result line.
std::string field(const std::string& line, const std::string& name)
{
    // The leading space keeps a name from matching the tail of a longer one.
    const std::string key = " " + name + "=";
    const size_t at = line.find(key);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size();
    // For the last field the inner find returns npos; the count is then still huge and substr
    // stops at the end of the line.
    return line.substr(from, line.find(' ', from) - from);
}

}  // namespace

// All boards go through one run of the solver: written to a temporary file, then judged line by
// line as results arrive. Exits with 2 when the run can't be set up, 1 when a check fails.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvane-check-lower-halves PATH-TO-korvane-solve\n");
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const auto& dist = lower_half_distances();

    char input[] = "/tmp/korvane-lower-halves-XXXXXX";
    const int fd = mkstemp(input);
    if (fd < 0) {
        std::perror("mkstemp");
        return 2;
    }
    FILE* in = fdopen(fd, "w");
    std::vector<Lower> order;
    // The order of this walk is kept, because results are matched to boards by position alone.
    for (const auto& [key, d] : dist) {
        Lower c;
        // Four bits a cell, cell 8 lowest: a key ending in hex A9 has tile 9 in cell 8 and tile 10
        // in cell 9.
        for (int k = 0; k < 8; ++k) c[k] = (key >> (4 * k)) & 15;
        order.push_back(c);
        std::fprintf(in, "1 2 3 4 5 6 7 8");
        for (int v : c) std::fprintf(in, " %d", v);
        std::fprintf(in, "\n");
    }
    // Flushes the buffered boards to disk; the solver must not start reading before this.
    std::fclose(in);

    const std::string cmd = std::string("'") + argv[1] + "' --seed 1 --stats < " + input;
    FILE* out = popen(cmd.c_str(), "r");
    if (!out) {
        std::perror("popen");
        return 2;
    }
    long checked = 0, bad = 0, max_phase2 = 0, farthest = 0;
    std::vector<char> buf(1 << 16);
    std::string summary;
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), out)) {
        std::string line = buf.data();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (line.rfind("summary ", 0) == 0) {
            summary = line;
            continue;
        }
        // Counts every failure but prints only the first ten. One board can add several.
        auto fail = [&](const char* why) {
            if (++bad <= 10) std::fprintf(stderr, "FAIL (%s): %s\n", why, line.c_str());
        };
        // Keeps the index into order within bounds.
        if (checked >= static_cast<long>(order.size())) {
            fail("extra line");
            continue;
        }
        const Lower& lower = order[checked++];
        std::vector<int> board = csv(field(line, "start"));
        bool same_start = board.size() == 16;
        // Also catches a skipped or reordered result, which would shift all later pairs.
        for (int i = 0; same_start && i < 16; ++i) same_start = board[i] == (i < 8 ? i + 1 : lower[i - 8]);
        if (line.rfind("solved ", 0) != 0 || !same_start) {
            fail("not solved, or another start");
            continue;
        }
        const int d = dist.at(pack_lower_half(lower));
        const long phase1 = std::atol(field(line, "phase1").c_str());
        const long phase2 = std::atol(field(line, "phase2").c_str());
        if (phase1 != 0) fail("phase 1 moved");
        if (phase2 != (d == 0 ? 2 : d)) fail("phase 2 is not a shortest path");
        if (phase2 > max_phase2) max_phase2 = phase2;
        if (d == 36) ++farthest;
        bool legal = true;
        for (int tile : csv(field(line, "path"))) {
            int e = 0, t = 0;
            while (e < 16 && board[e] != 0) ++e;
            while (t < 16 && board[t] != tile) ++t;
            // Cells 14 and 15 give 0 + 1, a slide; cells 11 and 12 give 1 + 3, refused although
            // their numbers are adjacent. t is 16 for a tile not on the board.
            if (t == 16 || std::abs(e / 4 - t / 4) + std::abs(e % 4 - t % 4) != 1) {
                legal = false;
                break;
            }
            std::swap(board[e], board[t]);
        }
        // Slides only swap cells, so with 15 tiles home the blank must be in the last cell.
        for (int i = 0; legal && i < 15; ++i) legal = board[i] == i + 1;
        if (!legal) fail("path is not legal or does not solve");
    }
    // Waits for the solver to end and returns a wait status, hence the macros below.
    const int status = pclose(out);
    unlink(input);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    std::printf("lower halves: %zu, checked: %ld, failures: %ld, longest phase 2: %ld (%ld at distance 36), "
                "%.1f s\n%s\n",
                order.size(), checked, bad, max_phase2, farthest, seconds, summary.c_str());
    // 20160 is 8!/2, the half of the arrangements of seven tiles and a blank that slides can
    // reach. Comparing checked as well catches a solver that stops early without any bad line.
    const bool ok = order.size() == 20160 && checked == 20160 && bad == 0 && WIFEXITED(status) &&
                    WEXITSTATUS(status) == 0;
    std::printf("%s\n", ok ? "all shortest" : "CHECK FAILED");
    return ok ? 0 : 1;
}
