/*
 * Routes preference reads and writes to one current store that can be swapped, and chooses which
 * kind of store a build gets. OpenDefaultPreferences tries the platform's persistent store and
 * falls back to the in-memory one; it installs nothing itself, so its result takes effect once it
 * is passed to Use. Each static PlayerPrefs call goes through Store() to the store held at that
 * moment. Values written before Use stay in the replaced store and are not carried over.
 */
#include "platform/preferences.h"

#include <map>
#include <type_traits>
#include <variant>

#include "platform/log.h"
#include "platform/paths.h"

namespace Velmora {
namespace {

class MemoryPreferences final : public PreferencesStore {
  public:
    bool HasKey(const std::string& key) override { return values_.count(key) != 0; }
    int GetInt(const std::string& key, int def) override { return Get<int>(key, def, "an int"); }
    float GetFloat(const std::string& key, float def) override { return Get<float>(key, def, "a float"); }
    std::string GetString(const std::string& key, const std::string& def) override {
        return Get<std::string>(key, def, "a string");
    }
    // Assigning to the variant replaces the type along with the value: after SetInt("a", 3) and
    // SetFloat("a", 0.5f) the key holds a float, and GetInt("a", 7) logs and returns 7.
    void SetInt(const std::string& key, int v) override { values_[key] = v; }
    void SetFloat(const std::string& key, float v) override { values_[key] = v; }
    void SetString(const std::string& key, const std::string& v) override { values_[key] = v; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }

  private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, const T& def, const char* wanted) {
        auto it = values_.find(key);
        if (it == values_.end()) return def;
        // get_if matches the held type exactly and converts nothing, so an int 3 read as a float
        // gives def, not 3.0.
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        Log::Error("preferences: \"" + key + "\" does not hold " + wanted + "; using the default");
        return def;
    }

    std::map<std::string, Value> values_;
};

// The static is built on first use, so preferences work however early they are called. Returning a
// reference to the pointer lets Use replace the store.
std::unique_ptr<PreferencesStore>& Current() {
    static std::unique_ptr<PreferencesStore> store = MakeMemoryPreferences();
    return store;
}

}  // namespace

// The setters called here are virtual, so an override can wrap this loop in its own transaction.
// When a key appears twice, the later entry wins.
void PreferencesStore::SetMany(const std::vector<PrefEntry>& entries) {
    for (const PrefEntry& entry : entries) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The branch is chosen at compile time for each held type; with a plain if,
                // passing a string to SetInt would have to compile too.
                if constexpr (std::is_same_v<T, int>)
                    SetInt(entry.key, v);
                else if constexpr (std::is_same_v<T, float>)
                    SetFloat(entry.key, v);
                else
                    SetString(entry.key, v);
            },
            entry.value);
    }
}

std::unique_ptr<PreferencesStore> MakeMemoryPreferences() {
    return std::make_unique<MemoryPreferences>();
}

// Each build has only one of the two persistent stores; the other answers "not here" so callers can
// fall back the same way on every target.
#ifdef __EMSCRIPTEN__
std::unique_ptr<PreferencesStore> OpenSqlitePreferences(const std::string& path, std::string* error) {
    if (error) *error = "the SQLite store is not part of the web build (" + path + ")";
    return nullptr;
}
#else
std::unique_ptr<PreferencesStore> OpenWebPreferences() {
    Log::Error("preferences: browser storage exists only in the web build");
    return nullptr;
}
#endif

std::unique_ptr<PreferencesStore> OpenDefaultPreferences() {
#ifdef __EMSCRIPTEN__
    if (auto store = OpenWebPreferences()) return store;
    Log::Error("preferences: browser storage unavailable; progress of this visit will not be kept");
#else
    const std::string path = Paths::DataDir() + "/preferences.db";
    std::string error;
    if (auto store = OpenSqlitePreferences(path, &error)) return store;
    Log::Error("preferences: " + error + "; progress of this run will not be kept");
#endif
    return MakeMemoryPreferences();
}

// The old store is destroyed here, so a reference kept from an earlier Store() call dangles
// afterwards.
void PlayerPrefs::Use(std::unique_ptr<PreferencesStore> store) {
    Current() = store ? std::move(store) : MakeMemoryPreferences();
}
// The dereference relies on Current() holding a store from its first use and on Use putting a
// memory store in place of nullptr.
PreferencesStore& PlayerPrefs::Store() {
    return *Current();
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
int PlayerPrefs::GetInt(const std::string& key, int def) {
    return Store().GetInt(key, def);
}
float PlayerPrefs::GetFloat(const std::string& key, float def) {
    return Store().GetFloat(key, def);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    return Store().GetString(key, def);
}
void PlayerPrefs::SetInt(const std::string& key, int v) {
    Store().SetInt(key, v);
}
void PlayerPrefs::SetFloat(const std::string& key, float v) {
    Store().SetFloat(key, v);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& v) {
    Store().SetString(key, v);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void PlayerPrefs::SetMany(const std::vector<PrefEntry>& entries) {
    Store().SetMany(entries);
}

}  // namespace Velmora
