// The web build's preferences store: window.localStorage, which keeps strings only. Each value is
// kept as a type tag and its text ("i:350", "f:0.5", "s:Ruby") under "velmora:" + key, so other
// pages of the same origin cannot collide with ours and a wrong-typed read can be told apart.
// localStorage writes are synchronous, so every Set is kept at once.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/log.h"
#include "platform/preferences.h"

// clang-format off
EM_JS(int, velmora_storage_available, (), {
    try {
        var probe = "velmora:__probe__";
        window.localStorage.setItem(probe, "1");
        window.localStorage.removeItem(probe);
        return 1;
    } catch (e) {
        return 0;
    }
});
// Length in UTF-8 bytes of the stored text, or -1 when the key is absent.
EM_JS(int, velmora_storage_length, (const char* key), {
    try {
        var value = window.localStorage.getItem(UTF8ToString(key));
        return value === null ? -1 : lengthBytesUTF8(value);
    } catch (e) {
        return -1;
    }
});
EM_JS(void, velmora_storage_copy, (const char* key, char* buffer, int size), {
    try {
        var value = window.localStorage.getItem(UTF8ToString(key));
        stringToUTF8(value === null ? "" : value, buffer, size);
    } catch (e) {
        stringToUTF8("", buffer, size);
    }
});
// 1 when kept; 0 when the browser refused (storage full or disabled).
EM_JS(int, velmora_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(void, velmora_storage_remove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {
    }
});
// Removes only our own keys: the origin's storage may hold other pages' data.
EM_JS(void, velmora_storage_clear, (const char* prefix), {
    try {
        var start = UTF8ToString(prefix);
        var storage = window.localStorage;
        var ours = [];
        for (var i = 0; i < storage.length; i++) {
            var name = storage.key(i);
            if (name !== null && name.indexOf(start) === 0) ours.push(name);
        }
        ours.forEach(function(name) { storage.removeItem(name); });
    } catch (e) {
    }
});
// clang-format on

namespace Velmora {
namespace {

constexpr const char* kPrefix = "velmora:";

class WebPreferences final : public PreferencesStore {
  public:
    bool HasKey(const std::string& key) override { return Read(key).has_value(); }

    int GetInt(const std::string& key, int def) override {
        auto text = Typed(key, 'i', "an int");
        if (!text) return def;
        errno = 0;
        char* end = nullptr;
        long long v = std::strtoll(text->c_str(), &end, 10);
        if (errno != 0 || end == text->c_str() || *end != '\0' || v < std::numeric_limits<int>::min() ||
            v > std::numeric_limits<int>::max()) {
            return Damaged(key, def);
        }
        return static_cast<int>(v);
    }

    float GetFloat(const std::string& key, float def) override {
        auto text = Typed(key, 'f', "a float");
        if (!text) return def;
        char* end = nullptr;
        double v = std::strtod(text->c_str(), &end);  // also reads the "nan" and "inf" SetFloat writes
        if (end == text->c_str() || *end != '\0') return Damaged(key, def);
        return static_cast<float>(v);
    }

    std::string GetString(const std::string& key, const std::string& def) override {
        auto text = Typed(key, 's', "a string");
        return text ? *text : def;
    }

    void SetInt(const std::string& key, int v) override { Write(key, "i:" + std::to_string(v)); }
    void SetFloat(const std::string& key, float v) override {
        // Nine significant digits bring every float back exactly.
        char text[64];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
        Write(key, std::string("f:") + text);
    }
    void SetString(const std::string& key, const std::string& v) override { Write(key, "s:" + v); }
    void DeleteKey(const std::string& key) override { velmora_storage_remove(StorageKey(key).c_str()); }
    void DeleteAll() override { velmora_storage_clear(kPrefix); }

  private:
    static std::string StorageKey(const std::string& key) { return kPrefix + key; }

    static std::optional<std::string> Read(const std::string& key) {
        const std::string name = StorageKey(key);
        int length = velmora_storage_length(name.c_str());
        if (length < 0) return std::nullopt;
        std::string buffer(static_cast<size_t>(length) + 1, '\0');
        velmora_storage_copy(name.c_str(), buffer.data(), length + 1);
        buffer.resize(static_cast<size_t>(length));
        return buffer;
    }

    // The stored text after its tag, or nullopt (logged when the key holds another type).
    static std::optional<std::string> Typed(const std::string& key, char tag, const char* wanted) {
        std::optional<std::string> stored = Read(key);
        if (!stored) return std::nullopt;
        if (stored->size() < 2 || (*stored)[1] != ':' || (*stored)[0] != tag) {
            Log::Error("preferences: \"" + key + "\" does not hold " + wanted + "; using the default");
            return std::nullopt;
        }
        return stored->substr(2);
    }

    template <class T>
    static T Damaged(const std::string& key, T def) {
        Log::Error("preferences: \"" + key + "\" has a damaged value; using the default");
        return def;
    }

    static void Write(const std::string& key, const std::string& tagged) {
        if (velmora_storage_set(StorageKey(key).c_str(), tagged.c_str()) != 1) {
            Log::Error("preferences: the browser refused to store \"" + key +
                       "\" (storage full or disabled)");
        }
    }
};

}  // namespace

std::unique_ptr<PreferencesStore> OpenWebPreferences() {
    if (velmora_storage_available() != 1) {
        Log::Error("preferences: the browser offers no localStorage (private mode or disabled)");
        return nullptr;
    }
    return std::make_unique<WebPreferences>();
}

}  // namespace Velmora
#endif  // __EMSCRIPTEN__
