/*
 * Holds every kind of preferences store to one contract, then tests what only the SQLite file can
 * get wrong, and last the static facade over the store in use. The contract tests run once per
 * StoreKind, with a store opened in a scratch folder of its own. The file tests reopen, kill,
 * block or damage a database and look at what is left, often through a second raw connection that
 * bypasses the store. The facade keeps its store between tests, so its fixture puts a fresh one
 * back after each.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/preferences.h"
#include "services_test_support.h"

namespace Velmora {
namespace {

using Testing::LogCapture;
using Testing::ReadBytes;
using Testing::ScratchDir;

// ---- The contract every store keeps, run against each implementation ------------------------------

struct StoreKind {
    const char* name;
    // Opens a new store; the folder is for kinds that need a file, and the memory store ignores
    // it.
    std::function<std::unique_ptr<PreferencesStore>(const ScratchDir&)> open;
};

class PreferencesContract : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override {
        store_ = GetParam().open(dir_);
        // An assert here ends the set-up, and the test body is then skipped, so no test uses a
        // null store.
        ASSERT_NE(store_, nullptr);
    }
    // Declared before the store, so it is destroyed after it: the database is closed before its
    // folder object goes.
    ScratchDir dir_;
    std::unique_ptr<PreferencesStore> store_;
};

TEST_P(PreferencesContract, ValuesComeBackExactlyAsWritten) {
    store_->SetInt("GM COIN", 350);
    store_->SetInt("min", INT_MIN);
    store_->SetInt("max", INT_MAX);
    store_->SetFloat("volume", 0.1f);
    // The smallest positive float, about 1.4e-45; it turns into 0 if it is flushed or written as
    // text with few decimals.
    store_->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store_->SetString("ALLDATA", R"({"level": 3, "name": "Ruby"})");
    store_->SetString("empty", "");
    // The length is given because the string contains a zero byte, where a plain C string would
    // end. The last byte is not valid UTF-8 either.
    store_->SetString("bytes", std::string("a\0b\xff", 4));

    EXPECT_EQ(store_->GetInt("GM COIN"), 350);
    EXPECT_EQ(store_->GetInt("min"), INT_MIN);
    EXPECT_EQ(store_->GetInt("max"), INT_MAX);
    EXPECT_EQ(store_->GetFloat("volume"), 0.1f);
    EXPECT_EQ(store_->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store_->GetString("ALLDATA"), R"({"level": 3, "name": "Ruby"})");
    EXPECT_TRUE(store_->HasKey("empty"));
    EXPECT_EQ(store_->GetString("empty", "default"), "");
    EXPECT_EQ(store_->GetString("bytes"), std::string("a\0b\xff", 4));
}

TEST_P(PreferencesContract, NonFiniteFloatsSurvive) {
    store_->SetFloat("inf", std::numeric_limits<float>::infinity());
    // SQLite turns a NaN bound as a double into NULL, so a store that simply bound the number
    // would lose it.
    store_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store_->GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, hence isnan; the default of 1 would show that the value had been
    // lost.
    EXPECT_TRUE(std::isnan(store_->GetFloat("nan", 1.0f)));
}

TEST_P(PreferencesContract, MissingKeysReadAsTheDefault) {
    LogCapture log;
    EXPECT_FALSE(store_->HasKey("PLAYER GM"));
    EXPECT_EQ(store_->GetInt("PLAYER GM"), 0);
    EXPECT_EQ(store_->GetInt("PLAYER GM", 7), 7);
    EXPECT_EQ(store_->GetFloat("PLAYER GM", 2.5f), 2.5f);
    EXPECT_EQ(store_->GetString("PLAYER GM", "none"), "none");
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << "a missing key is normal, not an error";
}

TEST_P(PreferencesContract, WrongTypedReadsLogAndReturnTheDefault) {
    store_->SetInt("count", 5);
    store_->SetFloat("ratio", 0.5f);
    store_->SetString("name", "12");
    // Starts after the writes, so only errors from the reads are counted.
    LogCapture log;
    EXPECT_EQ(store_->GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(store_->GetString("count", "def"), "def");
    EXPECT_EQ(store_->GetInt("ratio", -1), -1);
    EXPECT_EQ(store_->GetInt("name", -1), -1) << "a string is never parsed as a number";
    // One error for each of the four reads above; none of them may convert, not even an int to a
    // float.
    EXPECT_EQ(log.Count(Log::Level::Error), 4);
    EXPECT_TRUE(log.Has(Log::Level::Error, "\"count\""));
    // The stored values are untouched by the failed reads.
    EXPECT_EQ(store_->GetInt("count"), 5);
    EXPECT_EQ(store_->GetString("name"), "12");
}

TEST_P(PreferencesContract, WritingAKeyReplacesItsValueAndType) {
    store_->SetInt("GM SFX", 1);
    store_->SetString("GM SFX", "on");
    EXPECT_EQ(store_->GetString("GM SFX"), "on");
    store_->SetFloat("GM SFX", 3.0f);
    EXPECT_EQ(store_->GetFloat("GM SFX"), 3.0f);
    // The earlier string must be gone, not kept beside the float under the same key.
    EXPECT_EQ(store_->GetString("GM SFX", "gone"), "gone");
}

TEST_P(PreferencesContract, DeleteKeyAndDeleteAll) {
    store_->SetInt("a", 1);
    store_->SetInt("b", 2);
    store_->DeleteKey("a");
    // Deleting a key that was never written is allowed and changes nothing.
    store_->DeleteKey("never written");
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_TRUE(store_->HasKey("b"));
    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("b"));
    store_->SetInt("a", 3);  // still usable afterwards
    EXPECT_EQ(store_->GetInt("a"), 3);
}

TEST_P(PreferencesContract, KeysAreDataNotCode) {
    // Keys reach the database as bound parameters; none of these may change more than their own row.
    const std::vector<std::string> keys = {
        "'); DROP TABLE preferences; --", "a\"b", "", "ключ 🐦", "GM_ORDER_", "x' OR '1'='1"};
    // Values start at 1, because 0 is also what a missing key reads as.
    for (size_t i = 0; i < keys.size(); ++i) store_->SetInt(keys[i], static_cast<int>(i) + 1);
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store_->GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
    // Pasted into the SQL text, this key would make the condition true for every row and empty the
    // table; the next check shows that another row is still there.
    store_->DeleteKey("x' OR '1'='1");
    EXPECT_TRUE(store_->HasKey("GM_ORDER_"));
    EXPECT_FALSE(store_->HasKey("x' OR '1'='1"));
}

TEST_P(PreferencesContract, SetManyWritesEveryEntryWithItsType) {
    store_->SetInt("GM COIN", 5);
    // Covers overwriting a key that exists and adding new ones of each type in one call.
    store_->SetMany({{"GM COIN", 100}, {"volume", 0.5f}, {"ALLDATA", std::string("{}")}, {"PLAYER GM", 1}});
    EXPECT_EQ(store_->GetInt("GM COIN"), 100);
    EXPECT_EQ(store_->GetFloat("volume"), 0.5f);
    EXPECT_EQ(store_->GetString("ALLDATA"), "{}");
    EXPECT_EQ(store_->GetInt("PLAYER GM"), 1);
    // An empty set is valid and leaves the stored values alone.
    store_->SetMany({});
    EXPECT_EQ(store_->GetInt("GM COIN"), 100);
}

// Runs the whole contract once for each store. The last function gives the test name its ending,
// which googletest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesContract,
    ::testing::Values(StoreKind{"Memory", [](const ScratchDir&) { return MakeMemoryPreferences(); }},
                      StoreKind{"Sqlite",
                                [](const ScratchDir& dir) {
                                    std::string error;
                                    auto store = OpenSqlitePreferences(dir.File("prefs.db"), &error);
                                    // An expect, because googletest's asserts return without a
                                    // value and cannot be used in a function that returns one.
                                    // SetUp then stops on the null store.
                                    EXPECT_TRUE(store) << error;
                                    return store;
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The SQLite file -------------------------------------------------------------------------------

TEST(SqlitePreferences, ValuesSurviveReopening) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    std::string error;
    {
        // The block closes this store before the next one opens, so the values below must come
        // from the file.
        auto store = OpenSqlitePreferences(path, &error);
        ASSERT_TRUE(store) << error;
        store->SetInt("GM COIN", 150);
        store->SetFloat("volume", 0.75f);
        store->SetString("GM_ORDER_", "3,1,2");
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
    }
    auto store = OpenSqlitePreferences(path, &error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetInt("GM COIN"), 150);
    EXPECT_EQ(store->GetFloat("volume"), 0.75f);
    EXPECT_EQ(store->GetString("GM_ORDER_"), "3,1,2");
    EXPECT_FALSE(store->HasKey("deleted"));
}

TEST(SqlitePreferences, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    // The child is a copy of the whole test process, so it must never return into googletest; each
    // of its paths ends in _exit or the kill.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No destructors, no exit handlers: the process ends the instant the writes return.
        std::string error;
        auto store = OpenSqlitePreferences(path, &error);
        // The exit codes tell the parent what went wrong: 2 for a store that did not open, 3 for a
        // kill that did not work.
        if (!store) _exit(2);
        store->SetInt("GM COIN", 150);
        store->SetString("ALLDATA", "{\"level\":4}");
        store->SetFloat("volume", 0.25f);
        // SIGKILL cannot be caught, so nothing still held in the process gets written. This covers
        // the death of the process, not a power cut, since the system keeps data already handed to
        // it.
        kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A normal exit means the child never reached its kill, and the checks below would prove
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    std::string error;
    auto store = OpenSqlitePreferences(path, &error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetInt("GM COIN"), 150);
    EXPECT_EQ(store->GetString("ALLDATA"), "{\"level\":4}");
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
}

TEST(SqlitePreferences, SetManyKeepsAllOrNothingWhenAWriteFails) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.db");
    std::string error;
    auto store = OpenSqlitePreferences(path, &error);
    ASSERT_TRUE(store) << error;
    // Make the fourth of five writes fail, as a full disk or a kill in the middle would.
    sqlite3* db = nullptr;
    // A second connection beside the open store; the trigger it adds is saved in the file and so
    // applies to the store's writes too.
    sqlite3_open(path.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'GM COIN' "
                           "BEGIN SELECT RAISE(ABORT, 'injected'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        // The first three entries are accepted before the trigger refuses "GM COIN", so without a
        // rollback they would stay behind.
        store->SetMany({{"GM VIB", 1}, {"GM SFX", 1}, {"GM MUSIC", 1}, {"GM COIN", 100}, {"PLAYER GM", 1}});
        // The error has to name the key that failed.
        EXPECT_TRUE(log.Has(Log::Level::Error, "GM COIN"));
    }
    for (const char* key : {"GM VIB", "GM SFX", "GM MUSIC", "GM COIN", "PLAYER GM"}) {
        EXPECT_FALSE(store->HasKey(key)) << key << ": a half-done set must leave nothing behind";
    }
    // The trigger lives in the database itself, so closing this connection alone would not remove
    // it.
    sqlite3_exec(db, "DROP TRIGGER refuse", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    store->SetInt("GM SFX", 0);
    EXPECT_EQ(store->GetInt("GM SFX"), 0) << "the store goes on working after a rolled-back set";
}

TEST(SqlitePreferences, TwoConnectionsSeeEachOthersWritesAtOnce) {
    ScratchDir dir;
    std::string error;
    auto first = OpenSqlitePreferences(dir.File("prefs.db"), &error);
    auto second = OpenSqlitePreferences(dir.File("prefs.db"), &error);
    ASSERT_TRUE(first && second) << error;
    first->SetInt("Sortball", 12);
    // If the first store had left its transaction open, the second would not see the row and would
    // read 0.
    EXPECT_EQ(second->GetInt("Sortball"), 12) << "no write may wait in a pending transaction";
}

// A valid store file with enough rows to span several pages, for damaging one of them. Filled in one
// transaction: the store itself commits every row on its own, which is slow for hundreds of rows.
std::string MakeFilledDatabase(const ScratchDir& dir) {
    const std::string path = dir.File("filled.db");
    std::string error;
    // The store is a temporary: it creates the table and is closed again at the end of this
    // statement, before the raw connection opens the file.
    EXPECT_TRUE(OpenSqlitePreferences(path, &error)) << error;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string sql = "BEGIN;";
    // 400 rows with 40 letters each are at least 16000 bytes, more than the three pages of 4096
    // that the damage below needs.
    for (int i = 0; i < 400; ++i) {
        sql += "INSERT INTO preferences VALUES ('key " + std::to_string(i) + "', 2, '" +
               std::string(40, 'a' + i % 26) + "');";
    }
    // The closing COMMIT writes all rows at once; until then they are not part of the file's valid
    // content.
    EXPECT_EQ(sqlite3_exec(db, (sql + "COMMIT;").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return path;
}

struct DamagedFile {
    const char* name;
    // Runs inside the test with its scratch folder, so each case builds its file anew.
    std::function<std::string(const ScratchDir&)> make;  // returns the path to open
};

class SqliteDamagedFile : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(SqliteDamagedFile, IsReportedAndLeftUntouched) {
    ScratchDir dir;
    const std::string path = GetParam().make(dir);
    // A folder or a missing path has no bytes to compare, so those cases check only the refusal
    // and its message.
    const bool isFile = std::filesystem::is_regular_file(path);
    const std::string before = isFile ? ReadBytes(path) : "";

    std::string error;
    auto store = OpenSqlitePreferences(path, &error);
    EXPECT_EQ(store, nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(path), std::string::npos) << "the message names the file: " << error;
    if (isFile) {
        EXPECT_EQ(ReadBytes(path), before) << "the player's file must never be rewritten";
    }
    // A journal file left beside the database would be a sign that a write had been started.
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteDamagedFile,
    ::testing::Values(DamagedFile{"TextFile",
                                  [](const ScratchDir& d) {
                                      // Longer than one page, so it is refused for its content and
                                      // not for being short.
                                      return d.Write("prefs.db", std::string(5000, 'x') + "not sqlite");
                                  }},
                      DamagedFile{"TruncatedHeader",
                                  [](const ScratchDir& d) {
                                      // The length is explicit because the text contains a zero
                                      // byte. The 18 bytes are the 16 of SQLite's signature and
                                      // two more, far short of the 100-byte header.
                                      return d.Write("prefs.db", std::string("SQLite format 3\0\x10", 18));
                                  }},
                      DamagedFile{"DamagedPage",
                                  [](const ScratchDir& d) {
                                      std::string path = MakeFilledDatabase(d);
                                      std::string bytes = ReadBytes(path);
                                      EXPECT_GT(bytes.size(), 3 * 4096u);
                                      // Overwrites the second and third pages except for the first
                                      // 8 bytes of the second, 8184 bytes in all. The first page
                                      // stays whole, so the file still looks like a database and
                                      // the damage shows only when further pages are read.
                                      std::fill(bytes.begin() + 4096 + 8, bytes.begin() + 3 * 4096, '\xAB');
                                      return d.Write("filled.db", bytes);
                                  }},
                      DamagedFile{"ForeignTable",
                                  [](const ScratchDir& d) {
                                      std::string path = d.File("prefs.db");
                                      sqlite3* db = nullptr;
                                      sqlite3_open(path.c_str(), &db);
                                      // The table has the expected name but other columns, so
                                      // finding it by name is not enough.
                                      sqlite3_exec(db, "CREATE TABLE preferences (name TEXT, data BLOB)",
                                                   nullptr, nullptr, nullptr);
                                      sqlite3_close(db);
                                      return path;
                                  }},
                      DamagedFile{"TableWithoutPrimaryKey",
                                  [](const ScratchDir& d) {
                                      // Every write would add a row and reads keep the first one.
                                      std::string path = d.File("prefs.db");
                                      sqlite3* db = nullptr;
                                      sqlite3_open(path.c_str(), &db);
                                      // Here the column names are right and only the primary key
                                      // is missing, so the check has to look at the key as well.
                                      sqlite3_exec(db,
                                                   "CREATE TABLE preferences (key TEXT, kind INTEGER, value);"
                                                   "INSERT INTO preferences VALUES ('GM COIN', 0, 500)",
                                                   nullptr, nullptr, nullptr);
                                      sqlite3_close(db);
                                      return path;
                                  }},
                      DamagedFile{"Directory", [](const ScratchDir& d) { return d.path(); }},
                      DamagedFile{"MissingFolder",
                                  [](const ScratchDir& d) { return d.File("no/such/folder/prefs.db"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The facade the scenes use ---------------------------------------------------------------------

class PlayerPrefsFacade : public ::testing::Test {
  protected:
    // The store in use is shared by the whole process; without this, values from one test would be
    // seen by the next.
    void TearDown() override { PlayerPrefs::Use(nullptr); }
};

TEST_F(PlayerPrefsFacade, ForwardsToTheStoreInUse) {
    auto store = MakeMemoryPreferences();
    // Taken before the move, which leaves `store` empty. It stays valid only as long as the facade
    // keeps this store.
    PreferencesStore* raw = store.get();
    PlayerPrefs::Use(std::move(store));
    EXPECT_EQ(&PlayerPrefs::Store(), raw);

    PlayerPrefs::SetInt("GM COIN", 100);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "t");
    // Written through the facade and read from the store directly, which shows that the facade
    // keeps no copy of its own.
    EXPECT_EQ(raw->GetInt("GM COIN"), 100);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "t");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    PlayerPrefs::DeleteKey("s");
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(raw->HasKey("GM COIN"));
}

TEST_F(PlayerPrefsFacade, UsingNothingGivesAFreshMemoryStore) {
    // No store is installed first, so the facade must have a working one even when this test runs
    // alone.
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Use(nullptr);
    // Passing null must replace the old store, not keep it, so its values are gone.
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    PlayerPrefs::SetInt("x", 2);  // and it is a working store, not a null one
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 2);
}

}  // namespace
}  // namespace Velmora
