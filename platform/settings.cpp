/*
 * Turns the settings text into a Settings value and installs it as the one shared by the process.
 * LoadSettings fetches the resource and hands it to ParseSettings, which walks the JSON with one
 * FieldReader per block. The readers write into a fresh Settings that already holds the defaults,
 * and add their complaints to one shared list. Text that is not a JSON object fails as a whole,
 * while a single bad value costs only that value. The caller's object is assigned after the last
 * field has been read.
 */
#include "platform/settings.h"

#include <cmath>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace Velmora {
namespace {

using nlohmann::json;

// Reads one block of the file, collecting a line per value it had to leave at its default.
class FieldReader {
  public:
    // The object and the problem list are held by reference, so both must outlive the reader; the
    // prefix is its own copy.
    FieldReader(const json& object, std::string prefix, std::vector<std::string>& problems)
        : object_(object), prefix_(std::move(prefix)), problems_(problems) {}

    void Text(const char* key, std::string& field) {
        if (const json* v = Find(key, &json::is_string, "string")) field = v->get<std::string>();
    }
    void Flag(const char* key, bool& field) {
        if (const json* v = Find(key, &json::is_boolean, "boolean")) field = v->get<bool>();
    }
    // A number in [low, high]; JSON has no NaN, but 1e999 reads as infinity and must not slip in.
    void Number(const char* key, float& field, float low, float high) {
        const json* v = Find(key, &json::is_number, "number");
        if (!v) return;
        double value = v->get<double>();
        // Both bounds are accepted: a fillRate of exactly 0 or 1 passes, 1.01 is reported and the
        // field keeps what it held.
        if (!std::isfinite(value) || value < low || value > high) {
            Report(key, "must be between " + Short(low) + " and " + Short(high) + ", but is " + v->dump());
            return;
        }
        field = static_cast<float>(value);
    }
    // Wrong-typed items are dropped and reported by index while the rest are kept: ["a", 5, "b"]
    // yields a and b plus a line for testDeviceIds[1]. An empty array does replace the field with
    // an empty list.
    void TextList(const char* key, std::vector<std::string>& field) {
        const json* v = Find(key, &json::is_array, "array");
        if (!v) return;
        std::vector<std::string> items;
        for (size_t i = 0; i < v->size(); ++i) {
            const json& item = (*v)[i];
            if (item.is_string()) {
                items.push_back(item.get<std::string>());
            } else {
                Report(std::string(key) + "[" + std::to_string(i) + "]",
                       std::string("type must be string, but is ") + item.type_name());
            }
        }
        field = std::move(items);
    }
    // The nested block under key, or nullptr when it is absent or not an object.
    const json* Block(const char* key) { return Find(key, &json::is_object, "object"); }
    std::string Path(const char* key) const { return prefix_ + key; }

  private:
    // An absent key returns nullptr silently, because missing values are allowed; a present key of
    // the wrong type, null included, is also reported. The pointer leads into object_, so it is
    // valid only while that JSON stays in place.
    const json* Find(const char* key, bool (json::*hasType)() const noexcept, const char* typeName) {
        auto it = object_.find(key);
        if (it == object_.end()) return nullptr;
        if (!((*it).*hasType)()) {
            Report(key, std::string("type must be ") + typeName + ", but is " + it->type_name());
            return nullptr;
        }
        return &*it;
    }
    void Report(const std::string& key, const std::string& why) {
        problems_.push_back(prefix_ + key + ": " + why);
    }
    static std::string Short(float v) {
        std::string text = std::to_string(v);
        // std::to_string always writes six decimals, so the point stops this from eating
        // whole-number zeros: 3600.000000 becomes "3600." here and "3600" after the next line.
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }

    const json& object_;
    std::string prefix_;
    std::vector<std::string>& problems_;
};

constexpr float kLongestWait = 3600.0f;  // an hour: anything longer is a typo, not a test setup

}  // namespace

Settings& Settings::Current() {
    static Settings current;
    return current;
}

bool ParseSettings(std::string_view text, Settings& out, std::string* error) {
    json document;
    std::string parseError;
    if (!Json::ParseDocument(text, document, &parseError)) {
        if (error) *error = parseError;
        return false;
    }
    if (!document.is_object()) {
        if (error) *error = std::string("settings must be a JSON object, but is ") + document.type_name();
        return false;
    }

    Settings parsed;
    std::vector<std::string> problems;
    FieldReader top(document, "", problems);
    if (const json* ads = top.Block("adUnits")) {
        // The dotted prefix makes a nested problem name its full path, as in "adUnits.banner: type
        // must be string, but is number".
        FieldReader r(*ads, top.Path("adUnits."), problems);
        r.Text("banner", parsed.adUnits.banner);
        r.Text("interstitial", parsed.adUnits.interstitial);
        r.Text("rewarded", parsed.adUnits.rewarded);
        r.Text("appOpen", parsed.adUnits.appOpen);
        r.Text("appOpenTest", parsed.adUnits.appOpenTest);
    }
    top.Text("appKey", parsed.appKey);
    top.Text("storeUrl", parsed.storeUrl);
    top.Text("shareUrl", parsed.shareUrl);
    top.Text("privacyPolicyUrl", parsed.privacyPolicyUrl);
    top.Text("termsUrl", parsed.termsUrl);
    top.TextList("testDeviceIds", parsed.testDeviceIds);
    if (const json* sim = top.Block("adSimulator")) {
        FieldReader r(*sim, top.Path("adSimulator."), problems);
        r.Number("fillRate", parsed.adSimulator.fillRate, 0.0f, 1.0f);
        r.Number("loadLatency", parsed.adSimulator.loadLatency, 0.0f, kLongestWait);
        r.Flag("networkReachable", parsed.adSimulator.networkReachable);
        r.Number("rewardedLength", parsed.adSimulator.rewardedLength, 0.0f, kLongestWait);
        r.Number("interstitialCloseDelay", parsed.adSimulator.interstitialCloseDelay, 0.0f, kLongestWait);
        r.Flag("rewardedEarlyClose", parsed.adSimulator.rewardedEarlyClose);
        r.Flag("autoClose", parsed.adSimulator.autoClose);
    }
    if (const json* consent = top.Block("consent")) {
        FieldReader r(*consent, top.Path("consent."), problems);
        r.Flag("inConsentRegion", parsed.consent.inConsentRegion);
    }
    top.Flag("isDebug", parsed.isDebug);
    // Read into a copy first, so that an empty string in the file cannot overwrite the default
    // identifier. A missing or wrong-typed key leaves the copy at that default, which is not
    // empty, and so passes the check below.
    std::string identifier = parsed.appIdentifier;
    top.Text("appIdentifier", identifier);
    if (!identifier.empty()) {
        parsed.appIdentifier = identifier;
    } else {
        problems.push_back("appIdentifier: must not be empty");
    }
    // Must come after the last read: the readers and the block pointers refer into document, which
    // is emptied here.
    parsed.raw = std::move(document);

    out = std::move(parsed);
    if (error) {
        // On success error holds the joined complaints, or nothing, so a caller has to test the
        // text as well as the return value.
        error->clear();
        for (const std::string& problem : problems) *error += (error->empty() ? "" : "; ") + problem;
    }
    return true;
}

void LoadSettings() {
    const std::optional<std::string> file = Resources::FindText("settings");
    std::optional<std::string> text = Resources::LoadText("settings");
    const std::string name = file ? *file : std::string("settings");
    if (!text) {
        Log::Error("settings: " + name + " not found; using the built-in defaults");
        return;
    }
    std::string error;
    // Current() can be passed directly because a failed parse returns before assigning to it.
    if (!ParseSettings(*text, Settings::Current(), &error)) {
        Log::Error("settings: " + name + ": " + error + "; using the built-in defaults");
        return;
    }
    if (!error.empty()) Log::Error("settings: " + name + ": " + error + "; those values keep their defaults");
}

}  // namespace Velmora
