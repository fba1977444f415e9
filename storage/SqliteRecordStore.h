#pragma once
// The record store kept in an SQLite database file (see RecordStore.h).

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "storage/RecordStore.h"

struct sqlite3;
struct sqlite3_stmt;

class SqliteRecordStore : public RecordStore {
public:
    // The layout this store reads and writes (PRAGMA user_version):
    // 1 the first one, 2 with the slide times and the distances, 3 with the
    // inputs, 4 with the deal's kind told apart and the walk's length.
    static constexpr int kVersion = 4;

    explicit SqliteRecordStore(const std::string& path);
    ~SqliteRecordStore() override;
    SqliteRecordStore(const SqliteRecordStore&) = delete;
    SqliteRecordStore& operator=(const SqliteRecordStore&) = delete;

    std::string problem() const override { return problem_; }
    bool writable() const override { return db_ != nullptr && writable_; }

    bool add(SolveEntry& e) override;
    bool update_distances(const SolveEntry& e) override;
    std::vector<SolveSummary> summaries(int size) override;
    int64_t count() override;
    std::vector<int> sizes() override;
    std::optional<SolveEntry> load(int64_t id) override;
    bool remove(int64_t id) override;

private:
    bool connect(int flags);
    void close();
    bool read_version(int& version);
    bool exec(const char* sql);
    bool migrate();
    // Whether the file has no tables yet (false, the store failed, on an error).
    bool is_empty();
    bool read_columns();
    void become_reader();
    // The column by its name in a select, or the fallback when the file's
    // table has no such column.
    std::string column(const char* name, const char* fallback) const;
    // Records why the store cannot be used from the failed call's result
    // code and closes it: it keeps nothing from then on.
    void fail(int rc);

    std::string path_, folder_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    bool writable_ = false;
    std::string problem_;
    std::set<std::string> columns_;  // of the solves table, as the file has it
};
