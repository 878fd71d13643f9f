#include "platform/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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

enum class Entry { Missing, Regular, Folder, Special };
Entry EntryAt(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return Entry::Missing;
    if (S_ISREG(info.st_mode)) return Entry::Regular;
    return S_ISDIR(info.st_mode) ? Entry::Folder : Entry::Special;
}

// Reads a whole regular file of at most maxBytes. Opened without blocking, and checked on the open
// descriptor, so a file swapped for a FIFO after the search cannot hang the game.
std::optional<std::string> ReadSmallFile(const std::string& full, size_t maxBytes) {
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        Log::Error("resource " + full + " cannot be read: " + std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Error("resource " + full + " refused: not a regular file");
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        Log::Error("resource " + full + " refused: " + std::to_string(info.st_size) +
                   " bytes, more than the " + std::to_string(maxBytes) + " a resource may have");
    } else {
        std::string bytes(static_cast<size_t>(info.st_size), '\0');
        size_t got = 0;
        bool failed = false;
        while (got < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        if (failed) {
            Log::Error("resource " + full + " cannot be read: " + std::strerror(errno));
        } else {
            bytes.resize(got);  // a file that shrank while being read gives what was there
            text = std::move(bytes);
        }
    }
    ::close(fd);
    return text;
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
            switch (EntryAt(full)) {
                case Entry::Regular:
                    return full;
                case Entry::Folder:
                    // A bare name that is a folder is usual ("levels" beside "levels/lv1");
                    // with an extension it was meant as the file.
                    if (*extension == '\0') break;
                    [[fallthrough]];
                case Entry::Special:
                    Log::Error("resource " + full + " refused: not a regular file");
                    return std::nullopt;
                case Entry::Missing:
                    break;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(const std::string& path, size_t maxBytes) {
    std::optional<std::string> full = FindText(path);
    if (!full) {
        if (Refusal(path).empty()) Log::Debug("resource \"" + path + "\" not found");
        return std::nullopt;
    }
    return ReadSmallFile(*full, maxBytes);
}

}  // namespace Velmora::Resources
