// The desktop preferences store: one SQLite table, one row per key. Statements run in autocommit
// mode, so each Set is its own committed transaction and survives the process being killed at once.
#include <sqlite3.h>

#include <limits>

#include "platform/log.h"
#include "platform/preferences.h"

namespace Velmora {
namespace {

// These numbers are written to the kind column, so renumbering them would make rows in existing
// files read as another type.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Int:
            return "an int";
        case Kind::Float:
            return "a float";
        case Kind::String:
            return "a string";
    }
    // Reached when a row's kind column holds a number outside the enum, such as 7: Lookup casts it
    // without checking and Mismatch then asks for its name.
    return "an unknown kind";
}

constexpr int kBusyTimeoutMs = 2000;  // another copy of the app may hold the file for a moment

// A prepared statement kept for the life of the store; Reset() readies it for the next use.
class Statement {
  public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Finalizing a null pointer does nothing, so a statement that was never prepared, as when Open
    // stops early, can be destroyed too.
    ~Statement() { sqlite3_finalize(stmt_); }

    bool Prepare(sqlite3* db, const char* sql) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) == SQLITE_OK;
    }
    sqlite3_stmt* get() const { return stmt_; }
    // SQLITE_TRANSIENT makes SQLite take its own copy, so text need not outlive the call. The
    // explicit length keeps embedded zero bytes, and an empty string is bound as empty text rather
    // than NULL.
    void BindText(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // Resetting ends the statement's hold on the database, which a SELECT stopped on its row would
    // otherwise keep. It leaves bindings in place, so they are cleared separately to release the
    // copied text.
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Open must succeed before any other method is called, since it prepares the four statements they
// share. Reads go through Lookup and single writes through Run; both reset their statement
// afterwards, so each call starts from a fresh one. Failures after opening are logged, not
// returned.
class SqlitePreferences final : public PreferencesStore {
  public:
    explicit SqlitePreferences(std::string path) : path_(std::move(path)) {}
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;
    bool Open(std::string* error) {
        int rc = sqlite3_open_v2(path_.c_str(), &connection_.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
        if (rc != SQLITE_OK) return Fail(error, "cannot open");
        sqlite3_extended_result_codes(db(), 1);
        sqlite3_busy_timeout(db(), kBusyTimeoutMs);
        // SQLite opens a write-protected file for reading even when asked for read-write, so a
        // successful open does not prove that writes can work.
        if (sqlite3_db_readonly(db(), "main") == 1) {
            if (error) *error = path_ + ": file is read-only";
            return false;
        }
        // Reading the schema first proves the file is a database before anything is written to it.
        if (!CheckIntegrity(error)) return false;
        // The value column has no declared type, so SQLite stores each value as it was bound: 2.0
        // stays a float instead of becoming an integer, which the type check in Expect depends on.
        rc = sqlite3_exec(db(),
                          "CREATE TABLE IF NOT EXISTS preferences ("
                          "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(error, "cannot create the preferences table");
        // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, whatever its columns, so
        // the layout is checked even after it succeeds.
        if (!CheckLayout(error)) return false;
        if (!select_.Prepare(db(), "SELECT kind, value FROM preferences WHERE key = ?1") ||
            !upsert_.Prepare(db(),
                             "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)") ||
            !erase_.Prepare(db(), "DELETE FROM preferences WHERE key = ?1") ||
            !eraseAll_.Prepare(db(), "DELETE FROM preferences")) {
            return Fail(error, "the preferences table has an unexpected layout");
        }
        return true;
    }

    bool HasKey(const std::string& key) override {
        bool found = false;
        Lookup(key, [&](Kind, sqlite3_stmt*) { found = true; });
        return found;
    }

    int GetInt(const std::string& key, int def) override {
        int result = def;
        Lookup(key, [&](Kind kind, sqlite3_stmt* row) {
            if (!Expect(key, kind, Kind::Int, row, SQLITE_INTEGER)) return;
            // SQLite integers have 64 bits, so a row holding 3000000000 passes Expect but does not
            // fit an int. Checking before the cast gives the default instead of a wrapped number.
            sqlite3_int64 v = sqlite3_column_int64(row, 1);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                Log::Error("preferences: \"" + key + "\" holds " + std::to_string(v) +
                           ", outside the int range; using the default");
                return;
            }
            result = static_cast<int>(v);
        });
        return result;
    }

    float GetFloat(const std::string& key, float def) override {
        float result = def;
        Lookup(key, [&](Kind kind, sqlite3_stmt* row) {
            // The kind is compared before the NULL test, so a NULL in a row of another kind is a
            // mismatch, not a NaN. Expect comes after that test because it would reject the NULL
            // as damaged.
            if (kind != Kind::Float) return Mismatch(key, kind, Kind::Float);
            // SQLite keeps a NaN as NULL; that is the only NULL a float row can hold.
            if (sqlite3_column_type(row, 1) == SQLITE_NULL) {
                result = std::numeric_limits<float>::quiet_NaN();
                return;
            }
            if (!Expect(key, kind, Kind::Float, row, SQLITE_FLOAT)) return;
            result = static_cast<float>(sqlite3_column_double(row, 1));
        });
        return result;
    }

    std::string GetString(const std::string& key, const std::string& def) override {
        std::string result = def;
        Lookup(key, [&](Kind kind, sqlite3_stmt* row) {
            if (!Expect(key, kind, Kind::String, row, SQLITE_TEXT)) return;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            // The byte count is taken after the text, once SQLite has the value in UTF-8, and
            // keeps any zero bytes inside the string. The copy must happen here, since Lookup's
            // reset invalidates the pointer.
            result.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 1)));
        });
        return result;
    }

    void SetInt(const std::string& key, int v) override {
        Write(key, Kind::Int, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, v); });
    }
    void SetFloat(const std::string& key, float v) override {
        // Widening a float to a double is exact, so the cast back in GetFloat returns the same
        // value.
        Write(key, Kind::Float, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, v); });
    }
    void SetString(const std::string& key, const std::string& v) override {
        Write(key, Kind::String, [&](sqlite3_stmt*) { upsert_.BindText(3, v); });
    }

    void DeleteKey(const std::string& key) override {
        erase_.BindText(1, key);
        Run(erase_, "delete \"" + key + "\"");
    }
    void DeleteAll() override { Run(eraseAll_, "delete all keys"); }

    void SetMany(const std::vector<PrefEntry>& entries) override {
        // IMMEDIATE takes the write lock at the start, so waiting for another process happens
        // here, before any entry is written. If it fails, nothing is written.
        if (!Exec("BEGIN IMMEDIATE", "begin writing several keys")) return;
        const long failedBefore = failedWrites_;
        // The base loop calls this class's setters, whose statements join the open transaction
        // instead of committing one by one. They return nothing, so failure shows only in
        // failedWrites_. That counter is never set back, hence the comparison: if it was 3 and one
        // of four writes fails, it is 4 and the set is rolled back.
        PreferencesStore::SetMany(entries);
        if (failedWrites_ == failedBefore) {
            if (Exec("COMMIT", "commit several keys")) return;
        }
        // Also reached when COMMIT fails, for instance on a busy file. That can leave the
        // transaction open, and later writes would then join it instead of committing on their
        // own.
        Exec("ROLLBACK", "undo a half-written set of keys");
    }

  private:
    bool Exec(const char* sql, const std::string& what) {
        if (sqlite3_exec(db(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        Log::Error("preferences: cannot " + what + " in " + path_ + ": " + sqlite3_errmsg(db()));
        return false;
    }

    // A table made by someone else (no primary key on "key", other columns) would take every write
    // as a new row while reads keep finding the old one: progress would silently stop being kept.
    bool CheckLayout(std::string* error) {
        sqlite3_stmt* info = nullptr;
        if (sqlite3_prepare_v2(db(), "PRAGMA table_info(preferences)", -1, &info, nullptr) != SQLITE_OK) {
            return Fail(error, "cannot read the preferences table's layout");
        }
        std::string columns;
        bool keyIsPrimary = false;
        // In each table_info row, column 1 is the column's name and column 5 its position in the
        // primary key, counted from 1, with 0 for columns outside it. Names are joined in table
        // order, so the same columns in another order are refused as well.
        while (sqlite3_step(info) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
            std::string column = name ? name : "";
            columns += (columns.empty() ? "" : ",") + column;
            if (column == "key" && sqlite3_column_int(info, 5) == 1) keyIsPrimary = true;
        }
        sqlite3_finalize(info);
        if (columns != "key,kind,value" || !keyIsPrimary) {
            if (error) {
                *error = path_ + ": the preferences table has an unexpected layout (columns " + columns +
                         (keyIsPrimary ? "" : ", \"key\" is not its primary key") + ")";
            }
            return false;
        }
        return true;
    }

    // Returns false so that callers can report and leave in one statement. After a failed open
    // SQLite still normally supplies a handle carrying the message; a null one means it could not
    // allocate it.
    bool Fail(std::string* error, const std::string& what) {
        if (error) *error = path_ + ": " + what + ": " + (db() ? sqlite3_errmsg(db()) : "out of memory");
        return false;
    }

    bool CheckIntegrity(std::string* error) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db(), "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
            return Fail(error, "not a usable database");
        }
        std::string problems;
        int rc;
        // quick_check gives a single "ok" row for a sound file and otherwise one row per problem.
        // The last rc is kept because the loop also ends on an error, and only SQLITE_DONE means
        // the check ran to its end.
        while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
            const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            std::string text = line ? line : "";
            if (text != "ok") problems += (problems.empty() ? "" : "; ") + text;
        }
        sqlite3_finalize(check);
        if (rc != SQLITE_DONE) return Fail(error, "not a usable database");
        if (!problems.empty()) {
            if (error) *error = path_ + ": database is damaged: " + problems;
            return false;
        }
        return true;
    }

    // Calls onRow at most once, as key is the primary key, and not at all for a missing key or a
    // failed read; that is why the getters set their result to the default first. onRow must not
    // start another lookup, because it would reuse select_ while its row is still being read.
    template <class OnRow>
    void Lookup(const std::string& key, OnRow onRow) {
        select_.BindText(1, key);
        int rc = sqlite3_step(select_.get());
        if (rc == SQLITE_ROW) {
            onRow(static_cast<Kind>(sqlite3_column_int(select_.get(), 0)), select_.get());
        } else if (rc != SQLITE_DONE) {
            Log::Error("preferences: cannot read \"" + key + "\" from " + path_ + ": " +
                       sqlite3_errmsg(db()));
        }
        select_.Reset();
    }

    void Mismatch(const std::string& key, Kind stored, Kind wanted) {
        Log::Error("preferences: \"" + key + "\" holds " + KindName(stored) + ", not " + KindName(wanted) +
                   "; using the default");
    }

    // The kind column and SQLite's own type of the value must both match; a row edited by hand
    // that disagrees with itself reads as the default rather than as a guess.
    bool Expect(const std::string& key, Kind stored, Kind wanted, sqlite3_stmt* row, int columnType) {
        if (stored != wanted) {
            Mismatch(key, stored, wanted);
            return false;
        }
        if (sqlite3_column_type(row, 1) != columnType) {
            Log::Error("preferences: \"" + key + "\" has a damaged value; using the default");
            return false;
        }
        return true;
    }

    // bindValue has to fill parameter 3; the key and kind are bound here. Storing the kind with
    // the value in one statement keeps the two from disagreeing.
    template <class BindValue>
    void Write(const std::string& key, Kind kind, BindValue bindValue) {
        upsert_.BindText(1, key);
        sqlite3_bind_int(upsert_.get(), 2, static_cast<int>(kind));
        bindValue(upsert_.get());
        Run(upsert_, "write \"" + key + "\"");
    }

    void Run(Statement& statement, const std::string& what) {
        // Deleting a key that does not exist also ends in SQLITE_DONE, so it does not count as a
        // failure. The error message is read before Reset, as later SQLite calls may replace it.
        int rc = sqlite3_step(statement.get());
        if (rc != SQLITE_DONE) {
            ++failedWrites_;
            Log::Error("preferences: cannot " + what + " in " + path_ + ": " + sqlite3_errmsg(db()));
        }
        statement.Reset();
    }

    // Declared before the statements so that they are finalized first; close_v2 would wait for them
    // anyway, but this keeps the order plain.
    struct Connection {
        sqlite3* db = nullptr;
        // SQLite wants the handle closed even after a failed open, and closing a null one does
        // nothing, so this covers every way out of Open.
        ~Connection() { sqlite3_close_v2(db); }
    };

    std::string path_;
    Connection connection_;
    sqlite3* db() const { return connection_.db; }
    Statement select_, upsert_, erase_, eraseAll_;
    long failedWrites_ = 0;  // SetMany commits only when none of its writes failed
};

}  // namespace

std::unique_ptr<PreferencesStore> OpenSqlitePreferences(const std::string& path, std::string* error) {
    auto store = std::make_unique<SqlitePreferences>(path);
    // On failure the half-opened store is destroyed on return, which closes its connection; error
    // already holds the reason, as each failing path in Open fills it when it is not null.
    if (!store->Open(error)) return nullptr;
    return store;
}

}  // namespace Velmora
