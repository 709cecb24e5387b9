#include "engine/platform/value_store.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/platform/desktop.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

/// How long a save waits for another program to let go of the file.
constexpr int lockWaitMs = 2000;

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// The fault is in what the file holds, not in the disk or the folder.
struct DamagedFile : FileError {
    using FileError::FileError;
};

/// The store's files hold the player's data, and another user who could open the shared memory could lock the store.
/// SQLite gives the write-ahead log and the shared memory the mode of the store itself.
void keepToOwner(const fs::path& path) {
    if (std::error_code unknown; !fs::exists(path, unknown) && !unknown) desktop::writeForOwner(path, {});
    for (const char* suffix : {"", "-wal", "-shm"}) desktop::keepToOwner(path.string() + suffix);
}

/// Moves the file and its write-ahead log to a name that no earlier damaged file has.
fs::path setAside(const fs::path& path) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = path.parent_path() / fmt::format("{}-damaged-{}.db", path.stem().string(), number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside.string() + suffix);
    }
    return aside;
}

}  // namespace

/// The values on disk. Each change is one transaction of the write-ahead log, so a kill cannot tear it.
class ValueStore::File {
public:
    explicit File(const fs::path& path) {
        keepToOwner(path);
        sqlite3* database = nullptr;
        const int opened = sqlite3_open(path.c_str(), &database);
        database_.reset(database);
        check(opened);

        // Until the file has proved to be a sound store of ours, nothing may write to it, closing it included.
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        waitForLocks(true);
        const Statement verdict = prepare("PRAGMA quick_check(1)");
        check(sqlite3_step(verdict.get()));
        if (textAt(verdict, 0) != "ok") throw DamagedFile("its pages do not agree");
        sqlite3_reset(verdict.get());
        if (!holdsOnlyEntries()) throw DamagedFile("it holds something other than saved values");
        if (sqlite3_db_readonly(database, "main") == 1) {
            throw FileError(fmt::format("{} cannot be written", path.filename().string()));
        }

        // A new file has nothing to lose, so making it need not wait for the disk.
        execute(fs::is_empty(path) ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
        execute(
            "PRAGMA journal_mode = WAL;"
            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value);"
            "PRAGMA synchronous = NORMAL");
        put_ = prepare("INSERT INTO entries VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
        erase_ = prepare("DELETE FROM entries WHERE key = ?1");
        begin_ = prepare("BEGIN IMMEDIATE");
        commit_ = prepare("COMMIT");
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    /// Otherwise a change fails at once while another program writes.
    void waitForLocks(bool wait) { sqlite3_busy_timeout(database_.get(), wait ? lockWaitMs : 0); }

    Values readAll() {
        Values values;
        const Statement rows = prepare("SELECT key, value FROM entries");
        while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            Value& value = values[textAt(rows, 0)];
            switch (sqlite3_column_type(rows.get(), 1)) {
                case SQLITE_INTEGER: value = sqlite3_column_int(rows.get(), 1); break;
                case SQLITE_FLOAT: value = float(sqlite3_column_double(rows.get(), 1)); break;
                default: value = textAt(rows, 1);
            }
        }
        return values;
    }

    /// The keys' values as they are now, all or none: a key missing from `values` is erased.
    void write(bool eraseAll, const Keys& keys, const Values& values) {
        run(begin_);
        try {
            if (eraseAll) execute("DELETE FROM entries");
            for (const std::string& key : keys) {
                const auto entry = values.find(key);
                entry == values.end() ? erase(key) : put(key, entry->second);
            }
            run(commit_);
        } catch (const FileError&) {
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    struct Release {
        void operator()(sqlite3* database) const { sqlite3_close(database); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    int check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const char* problem = sqlite3_errmsg(database_.get());
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedFile(problem);
        throw FileError(problem);
    }
    Statement prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }
    void execute(const char* sql) const { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

    /// Nothing but the table that this store makes: a new file, or one of ours.
    bool holdsOnlyEntries() const {
        const Statement others = prepare(
            "SELECT count(*) FROM sqlite_schema WHERE NOT (type = 'table' AND name = 'entries' OR "
            "type = 'index' AND name = 'sqlite_autoindex_entries_1')");
        check(sqlite3_step(others.get()));
        if (sqlite3_column_int(others.get(), 0) != 0) return false;
        const Statement columns =
            prepare("SELECT group_concat(name || ' ' || type || ' ' || pk, ', ') FROM pragma_table_info('entries')");
        check(sqlite3_step(columns.get()));
        const std::string shape = textAt(columns, 0);
        return shape.empty() || shape == "key TEXT 1, value  0"sv;
    }

    void put(std::string_view key, const Value& value) {
        bind(put_, 1, key);
        std::visit([&](const auto& held) { bind(put_, 2, held); }, value);
        run(put_);
    }
    void erase(std::string_view key) {
        bind(erase_, 1, key);
        run(erase_);
    }
    void run(const Statement& statement) const {
        sqlite3_step(statement.get());
        check(sqlite3_reset(statement.get()));
    }

    static void bind(const Statement& statement, int at, std::string_view text) {
        sqlite3_bind_text(statement.get(), at, text.empty() ? "" : text.data(), int(text.size()), SQLITE_STATIC);
    }
    static void bind(const Statement& statement, int at, int number) { sqlite3_bind_int(statement.get(), at, number); }
    static void bind(const Statement& statement, int at, float number) {
        sqlite3_bind_double(statement.get(), at, number);
    }
    static std::string textAt(const Statement& row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
    }

    std::unique_ptr<sqlite3, Release> database_;
    Statement put_, erase_, begin_, commit_;
};

ValueStore::ValueStore() = default;
ValueStore::~ValueStore() = default;

void ValueStore::load(const fs::path& path) {
    auto file = std::make_unique<File>(path);
    values_ = file->readAll();
    file_ = std::move(file);
    unsaved_.clear();
    unsavedEmptying_ = behind_ = false;
}

void ValueStore::save(std::string_view what) {
    if (!file_ || !holds_.empty()) return;
    try {
        file_->write(unsavedEmptying_, unsaved_, values_);
        unsaved_.clear();
        unsavedEmptying_ = false;
        if (!std::exchange(behind_, false)) return;
        file_->waitForLocks(true);
        log::info("The saved data has caught up with every change");
    } catch (const FileError& error) {
        // Once a save has failed, the game goes on without waiting for the file, and tries again with every change.
        if (std::exchange(behind_, true)) return;
        file_->waitForLocks(false);
        log::error(fmt::format("Could not save {}: {}", what, error.what()));
    }
}

void ValueStore::open(const fs::path& path) try {
    close();
    try {
        load(path);
    } catch (const DamagedFile& damage) {
        log::error(fmt::format("The saved data is damaged ({}). It is kept as {}, and a new file takes its place.",
                               damage.what(), setAside(path).string()));
        load(path);
    }
} catch (const FileError& error) {
    throw std::runtime_error(
        fmt::format("cannot keep saved data in {}: {}", path.parent_path().string(), error.what()));
}

void ValueStore::close() {
    if (file_ && behind_) {
        file_->waitForLocks(true);
        save({});
        if (behind_) log::error("The last changes could not be saved, and are lost");
    }
    file_.reset();
}

ValueStore::Hold ValueStore::hold() {
    holds_.push_back({++lastHold_, unsaved_, unsavedEmptying_, {}, {}});
    return lastHold_;
}

void ValueStore::release(Hold hold, bool isAbandoned) {
    if (holds_.empty() || holds_.back().name != hold) {
        throw std::logic_error("A hold of the saved data ends before one that began after it");
    }
    Held held = std::move(holds_.back());
    holds_.pop_back();
    if (isAbandoned) {
        if (held.beforeEmptying) values_ = std::move(*held.beforeEmptying);
        for (auto& [key, value] : held.earlier) {
            if (value) {
                values_[key] = std::move(*value);
            } else {
                values_.erase(key);
            }
        }
        unsaved_ = std::move(held.unsaved);
        unsavedEmptying_ = held.unsavedEmptying;
    }
    if (holds_.empty() && !isAbandoned && (unsavedEmptying_ || !unsaved_.empty())) save("changes made together");
}

void ValueStore::noteEarlier(std::string_view key) {
    for (Held& held : holds_) {
        if (held.beforeEmptying || held.earlier.contains(key)) continue;
        const auto entry = values_.find(key);
        held.earlier.emplace(key, entry == values_.end() ? std::nullopt : std::optional(entry->second));
    }
}

void ValueStore::set(std::string_view key, Value value) {
    noteEarlier(key);
    values_[std::string(key)] = std::move(value);
    unsaved_.emplace(key);
    save(key);
}

void ValueStore::remove(std::string_view key) {
    noteEarlier(key);
    values_.erase(std::string(key));
    unsaved_.emplace(key);
    save(key);
}

void ValueStore::clear() {
    for (Held& held : holds_) {
        if (!held.beforeEmptying) held.beforeEmptying = values_;
    }
    values_.clear();
    unsaved_.clear();
    unsavedEmptying_ = true;
    save("the emptied store");
}

}  // namespace engine
