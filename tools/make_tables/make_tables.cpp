// Builds the strong split's two seven-tile tables, halved, and writes them
// packed, for the build to link into the programs.
//
//   korvane_make_tables OUT [LEVEL]
//
// LEVEL is the zstd level (9 unless given: 14 MB in a few seconds; 16
// packs 11 MB but takes ten times as long). Exit status 0 when
// written, 1 when the tables or the file could not be made.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "solver/PackedTables.h"
#include "solver/PatternDatabase.h"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUT [LEVEL]\n", argv[0]);
        return 1;
    }
    const int level = argc == 3 ? std::atoi(argv[2]) : 9;
    const std::atomic<bool> no{false};
    using S = StrongSplit;
    const auto t0 = std::chrono::steady_clock::now();
    const PatternDatabase::Table first = PatternDatabase::build_halved_group(S::kTiles[0], S::kSize[0], 2, no, no);
    const PatternDatabase::Table second = PatternDatabase::build_halved_group(S::kTiles[1], S::kSize[1], 2, no, no);
    if (!first || !second) {
        std::fprintf(stderr, "%s: the tables could not be built\n", argv[0]);
        return 1;
    }
    const auto t1 = std::chrono::steady_clock::now();
    const std::vector<unsigned char> packed =
        pack_tables(PatternDatabase::packed_groups(), {first.get(), second.get()}, level);
    const auto t2 = std::chrono::steady_clock::now();

    const std::string out = argv[1];
    const std::string part = out + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    const bool written = f && std::fwrite(packed.data(), 1, packed.size(), f) == packed.size();
    if (!f || std::fclose(f) != 0 || !written || std::rename(part.c_str(), out.c_str()) != 0) {
        std::perror(out.c_str());
        std::remove(part.c_str());
        return 1;
    }
    using ms = std::chrono::duration<double, std::milli>;
    std::printf("packed tables: built in %.0f ms, packed at level %d in %.0f ms, %zu bytes\n", ms(t1 - t0).count(),
                level, ms(t2 - t1).count(), packed.size());
    return 0;
}
