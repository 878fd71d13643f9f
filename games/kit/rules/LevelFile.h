#pragma once
// What every JSON level loader does before its own checks: where the file lies, reading it safely,
// reading its JSON object, and naming the file and the reason when it cannot. A game's loader keeps
// only its own fields and rules.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "games/kit/rules/LevelTools.h"

namespace Velmora::Kit {

// Real levels are a few kilobytes; anything far larger is not a level.
inline constexpr size_t kMaxLevelBytes = 1 << 20;

// "<assetsDir>/<resource>.json": where a level resource lies under an assets folder.
std::string LevelFileUnder(const std::string& assetsDir, const std::string& resource);

// A refused level, "<source>: <reason>"; it becomes any game's Loaded<Level>.
struct Refusal {
    std::string error;
    template <class Level>
    operator Loaded<Level>() const {
        return {std::nullopt, error};
    }
};
Refusal Refuse(const std::string& source, const std::string& reason);

// The text of the file at `path`, or nullopt with the reason: `unreadable` when it cannot be
// opened. Refused before a byte is read, so no tool blocks or fills its memory on it: anything but
// a regular file ("not a regular file": a folder, a FIFO, a device) and a file larger than
// kMaxLevelBytes ("file too large for a level").
std::optional<std::string> ReadLevelText(const std::string& path, const std::string& unreadable,
                                         std::string* reason);

// How a loader reads a level text's JSON, and words what it refuses. Every kind first refuses a
// text larger than kMaxLevelBytes ("file too large for a level").
enum class LevelJson {
    Object,            // "not JSON"; "not a JSON object"
    ObjectWithReason,  // "not JSON: <the parser's reason>"; "not a JSON object" (nesting is limited)
    Document,          // "<the parser's reason>"; any value (the record's conversion names a wrong kind)
};
// Reads `text` into `root`; the reason when it is refused.
std::optional<std::string> ReadLevelJson(std::string_view text, nlohmann::json& root,
                                         LevelJson kind = LevelJson::Object);

// Loads the level file at `path` through the game's `parse(text, source)`; a file that cannot be
// read is refused as ReadLevelText says, named `source` (the path when empty).
template <class Parse>
auto LoadLevelFile(const std::string& path, Parse&& parse,
                   const std::string& unreadable = "cannot read the file", const std::string& source = {}) {
    using Result = std::invoke_result_t<Parse, std::string_view, const std::string&>;
    const std::string& name = source.empty() ? path : source;
    std::string reason;
    const std::optional<std::string> text = ReadLevelText(path, unreadable, &reason);
    if (!text) {
        Result refused{};  // any result with the level's `error`
        refused.error = Refuse(name, reason).error;
        return refused;
    }
    return parse(std::string_view(*text), name);
}

}  // namespace Velmora::Kit
