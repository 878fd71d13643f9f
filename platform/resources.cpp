#include "platform/resources.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/log.h"

#ifndef VELMORA_DEFAULT_ASSETS
#define VELMORA_DEFAULT_ASSETS "assets"
#endif

namespace Velmora::Resources {
namespace {

std::vector<std::string> DefaultSearchPaths() {
    std::vector<std::string> dirs;
    if (const char* env = std::getenv("VELMORA_ASSETS"); env && *env) dirs.emplace_back(env);
    dirs.emplace_back(VELMORA_DEFAULT_ASSETS);
    return dirs;
}

std::vector<std::string>& Paths() {
    static std::vector<std::string> dirs = DefaultSearchPaths();
    return dirs;
}

// Why a resource path is refused, or empty when it is fine.
std::string Refusal(const std::string& path) {
    if (path.empty()) return "empty path";
    if (path.find('\0') != std::string::npos) return "path holds a NUL byte";
    if (path[0] == '/' || path[0] == '\\') return "absolute path";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return "path leaves the assets";
        start = end + 1;
    }
    return {};
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

void SetSearchPaths(std::vector<std::string> dirs) {
    Paths() = std::move(dirs);
}
const std::vector<std::string>& SearchPaths() {
    return Paths();
}

std::optional<std::string> FindFile(const std::string& relativePath) {
    if (std::string why = Refusal(relativePath); !why.empty()) {
        Log::Error("resource \"" + relativePath + "\" refused: " + why);
        return std::nullopt;
    }
    for (const std::string& dir : Paths()) {
        std::string full = dir.empty() ? relativePath : dir + "/" + relativePath;
        if (IsRegularFile(full)) return full;
    }
    return std::nullopt;
}

std::optional<std::string> FindText(const std::string& path) {
    if (std::string why = Refusal(path); !why.empty()) {
        Log::Error("resource \"" + path + "\" refused: " + why);
        return std::nullopt;
    }
    // Folders come before extensions: whatever the --assets folder holds under this name overrides
    // the shipped file, whichever of the extensions either of them uses.
    for (const std::string& dir : Paths()) {
        for (const char* extension : {".json", ".txt", ""}) {
            std::string full = (dir.empty() ? "" : dir + "/") + path + extension;
            if (IsRegularFile(full)) return full;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(const std::string& path) {
    std::optional<std::string> full = FindText(path);
    if (!full) {
        if (Refusal(path).empty()) Log::Debug("resource \"" + path + "\" not found");
        return std::nullopt;
    }
    std::ifstream in(*full, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        Log::Error("resource " + *full + " cannot be read");
        return std::nullopt;
    }
    return text;
}

}  // namespace Velmora::Resources
