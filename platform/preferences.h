#pragma once
// The player's persistent key-value store (integers, floats and strings, one value per key) and the
// static facade every scene reads and writes through. Every write reaches the store at once: there is
// no save step, so a process that dies right after a write keeps it.
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Velmora {

// One key and the value to write under it, for writing several keys in one step.
struct PrefEntry {
    std::string key;
    std::variant<int, float, std::string> value;
};

class PreferencesStore {  // key -> int | float | string, one row per key
  public:
    virtual ~PreferencesStore() = default;
    virtual bool HasKey(const std::string& key) = 0;
    // A missing key reads as def; a key holding another type logs the mismatch and reads as def too.
    virtual int GetInt(const std::string& key, int def = 0) = 0;
    virtual float GetFloat(const std::string& key, float def = 0) = 0;
    virtual std::string GetString(const std::string& key, const std::string& def = "") = 0;
    // Each write is committed before it returns; writing a key replaces its value and its type.
    virtual void SetInt(const std::string& key, int v) = 0;
    virtual void SetFloat(const std::string& key, float v) = 0;
    virtual void SetString(const std::string& key, const std::string& v) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes every entry in one step: after a crash either all of them are there or none is. First
    // starts seed their defaults this way, so a kill cannot keep a "seeded" marker without the
    // values it stands for. Stores without transactions write the entries in order (callers put
    // the marker last).
    virtual void SetMany(const std::vector<PrefEntry>& entries);
};

// Lives as long as the returned object: for tests and as the fallback when no file can be used.
std::unique_ptr<PreferencesStore> MakeMemoryPreferences();

// SQLite file, created when missing. A corrupt, unreadable or read-only file is reported through
// error and yields nullptr; the file itself is never modified or deleted, so the player's progress
// survives for a later fix. Not available in the web build (returns nullptr there).
std::unique_ptr<PreferencesStore> OpenSqlitePreferences(const std::string& path, std::string* error);

// Browser localStorage (web build only; nullptr elsewhere or when the browser refuses storage).
std::unique_ptr<PreferencesStore> OpenWebPreferences();

// The platform's usual store: localStorage on the web, "preferences.db" in the data folder
// elsewhere. Falls back to an in-memory store, with an error line, when that cannot be opened.
std::unique_ptr<PreferencesStore> OpenDefaultPreferences();

// The store every scene uses. Until Use() is called it is an in-memory store.
struct PlayerPrefs {
    // nullptr puts a fresh in-memory store in place.
    static void Use(std::unique_ptr<PreferencesStore> store);
    static PreferencesStore& Store();

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int v);
    static void SetFloat(const std::string& key, float v);
    static void SetString(const std::string& key, const std::string& v);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void SetMany(const std::vector<PrefEntry>& entries);
};

}  // namespace Velmora
