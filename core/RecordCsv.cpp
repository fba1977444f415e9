#include "core/RecordCsv.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "core/DecimalText.h"
#include "core/FilledText.h"
#include "core/HistoryText.h"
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
    // The same titles and words whatever the language: a spreadsheet or a
    // script reads the file by its columns.
    std::string s = line({"number", "finished_utc", "seconds", "moves", "shortest", "efficiency_percent", "help", "size",
                          "inputs"});
    for (const SolveSummary& e : solves) {
        const bool known = e.shortest >= 0;
        std::string help;
        for (const auto& [used, word] : {std::pair{e.undo, "undo"}, {e.hint, "hint"}, {e.auto_run, "auto"}})
            if (used) help += (help.empty() ? "" : " ") + std::string(word);
        s += line({std::to_string(solve_number(e)), utc_text(e.finished_ms), micros_text(e.micros),
                   std::to_string(e.moves), known ? std::to_string(e.shortest) : "",
                   known && e.moves > 0 ? decimal_text(100.0 * e.shortest / e.moves, 1) : "", help,
                   std::to_string(e.size) + "x" + std::to_string(e.size), e.inputs > 0 ? std::to_string(e.inputs) : ""});
    }
    return s;
}

std::string micros_text(int64_t micros)
{
    // In unsigned arithmetic: the most negative value has no positive twin.
    const uint64_t magnitude = micros < 0 ? 0 - static_cast<uint64_t>(micros) : static_cast<uint64_t>(micros);
    std::string fraction = std::to_string(magnitude % 1000000);
    fraction.insert(0, 6 - fraction.size(), '0');
    return (micros < 0 ? "-" : "") + std::to_string(magnitude / 1000000) + "." + fraction;
}

std::string export_failure_text(int error)
{
    const char* why = nullptr;
    switch (error) {
    case ENOSPC:
    case EDQUOT: why = KORVANE_TR("Record", "ディスクがいっぱいです。"); break;
    case EFBIG: why = KORVANE_TR("Record", "ファイルが大きすぎます。"); break;
    case EACCES:
    case EPERM:
    case EROFS: why = KORVANE_TR("Record", "その場所に書き込む許可がありません。"); break;
    case ENOENT:
    case ENOTDIR: why = KORVANE_TR("Record", "そのフォルダがありません。"); break;
    case EISDIR: why = KORVANE_TR("Record", "その名前のフォルダがあります。"); break;
    case EINVAL: why = KORVANE_TR("Record", "その名前はふつうのファイルではありません。"); break;
    case ENAMETOOLONG: why = KORVANE_TR("Record", "名前が長すぎます。"); break;
    default: break;
    }
    if (why) return tr_text("Record", why);
    return filled(tr_text("Record", "書き込みが失敗しました（%1）。"), {std::strerror(error)});
}
