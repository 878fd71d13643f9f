// libFuzzer target: any bytes as keys and values of the preferences store, written through the
// SQLite file and read back with every type. What was written comes back exactly; a read of the
// wrong type gives the default; a set of keys written in one step reads back whole.
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/preferences.h"
#include "tests/fuzz/fuzz_quiet.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

Velmora::PreferencesStore& Store() {
    static std::unique_ptr<Velmora::PreferencesStore> store = [] {
        // Every write is committed and synced: on a memory-backed folder that costs nothing.
        std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/velmora-prefs-fuzz-XXXXXX"
                                                            : "/tmp/velmora-prefs-fuzz-XXXXXX";
        static const std::string folder = mkdtemp(pattern.data());
        // Registered before the store's own destructor, so it runs after the store is closed.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        const std::string path = folder + "/preferences.db";
        // The file is made in WAL mode (kept in the file): a commit then appends to one log rather
        // than creating and deleting a journal, which took most of the time. The store's own code
        // runs as with any file.
        sqlite3* db = nullptr;
        Require(sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK);
        sqlite3_close(db);
        std::string error;
        auto opened = Velmora::OpenSqlitePreferences(path, &error);
        Require(opened != nullptr);
        return opened;
    }();
    return *store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // First byte: which value kind; the rest split in two at the second byte's position.
    const uint8_t kind = data[0] % 3;
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const size_t cut = rest.empty() ? 0 : data[1] % (rest.size() + 1);
    const std::string key = rest.substr(0, cut);
    const std::string text = rest.substr(cut);
    Velmora::PreferencesStore& store = Store();
    store.DeleteAll();

    int asInt = 0;
    float asFloat = 0;
    std::memcpy(&asInt, text.data(), std::min(text.size(), sizeof asInt));
    std::memcpy(&asFloat, text.data(), std::min(text.size(), sizeof asFloat));
    switch (kind) {
        case 0:
            store.SetInt(key, asInt);
            Require(store.GetInt(key, 7) == asInt);
            Require(store.GetString(key, "d") == "d");
            break;
        case 1:
            store.SetFloat(key, asFloat);
            Require(std::isnan(asFloat) ? std::isnan(store.GetFloat(key)) : store.GetFloat(key) == asFloat);
            Require(store.GetInt(key, 7) == 7);
            break;
        default:
            store.SetString(key, text);
            Require(store.GetString(key) == text);
            Require(store.GetFloat(key, 2.f) == 2.f);
            break;
    }
    Require(store.HasKey(key));
    store.SetMany({{key + "#1", asInt}, {key + "#2", text}, {key, 5}});
    Require(store.GetInt(key) == 5 && store.GetString(key + "#2") == text &&
            store.GetInt(key + "#1") == asInt);
    store.DeleteKey(key);
    Require(!store.HasKey(key));
    return 0;
}
