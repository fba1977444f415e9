// The tables the game and the tools share. A build with the strong tables
// packed in links them here, between two symbols its assembler file sets.
#include "solver/PatternDatabase.h"

#include <cstdlib>

#ifdef KORVANE_PACKED_TABLES
extern "C" const unsigned char korvane_packed_tables_begin[];
extern "C" const unsigned char korvane_packed_tables_end[];
#endif

PatternDatabase::Packed PatternDatabase::packed_into_program()
{
#ifdef KORVANE_PACKED_TABLES
    return {korvane_packed_tables_begin,
            static_cast<std::size_t>(korvane_packed_tables_end - korvane_packed_tables_begin)};
#else
    return {};
#endif
}

PatternDatabase& PatternDatabase::shared()
{
    // The game's tests set KORVANE_TEST_BUILD_TABLES to time its ways out
    // while the tables are built, as in a program without packed ones.
    static PatternDatabase db(kDefaultMemoryLimit, kStrongMemoryLimit,
                              std::getenv("KORVANE_TEST_BUILD_TABLES") ? Packed{} : packed_into_program());
    return db;
}
