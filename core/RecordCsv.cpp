#include "core/RecordCsv.h"

#include <ctime>

#include "core/DecimalText.h"
#include "core/SessionRecord.h"
#include "core/SolveEntry.h"
#include "core/Translatable.h"

namespace {

// UTC, ISO 8601 to the second: 2026-12-16T14:05:09Z.
std::string utc_text(int64_t ms)
{
    const int64_t s = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    const std::time_t t = static_cast<std::time_t>(s);
    std::tm tm{};
    char text[64];
    if (!gmtime_r(&t, &tm) || !std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm)) return "";
    return text;
}

std::string line(const std::vector<std::string>& fields)
{
    std::string s;
    for (size_t i = 0; i < fields.size(); ++i) s += (i ? "," : "") + csv_field(fields[i]);
    return s + "\r\n";
}

}  // namespace

std::string csv_field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string s = "\"";
    for (char c : text) s += c == '"' ? std::string("\"\"") : std::string(1, c);
    return s + "\"";
}

std::string record_csv(const std::vector<SolveSummary>& solves)
{
    // Titles and help words for the player's spreadsheet: in the language
    // in force (the game never reads the file back).
    static const char* const titles[] = {KORVANE_TR("Record", "番号"),   KORVANE_TR("Record", "日時"),
                                         KORVANE_TR("Record", "時間（秒）"), KORVANE_TR("Record", "手数"),
                                         KORVANE_TR("Record", "最短"),   KORVANE_TR("Record", "効率（％）"),
                                         KORVANE_TR("Record", "補助"),   KORVANE_TR("Record", "大きさ"),
                                         KORVANE_TR("Record", "入力")};
    std::vector<std::string> header;
    for (const char* t : titles) header.push_back(tr_text("Record", t));
    std::string s = line(header);
    for (size_t i = 0; i < solves.size(); ++i) {
        const SolveSummary& e = solves[i];
        const bool known = e.shortest >= 0;
        s += line({std::to_string(i + 1), utc_text(e.finished_ms), decimal_text(e.seconds(), 2), std::to_string(e.moves),
                   known ? std::to_string(e.shortest) : "",
                   known && e.moves > 0 ? decimal_text(100.0 * e.shortest / e.moves, 1) : "",
                   help_words(e.undo, e.hint, e.auto_run), std::to_string(e.size) + "x" + std::to_string(e.size),
                   e.inputs > 0 ? std::to_string(e.inputs) : ""});
    }
    return s;
}
