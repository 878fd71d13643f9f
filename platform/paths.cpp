#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/log.h"

namespace Velmora::Paths {
namespace {
std::string& Chosen() {
    static std::string dir;
    return dir;
}

#ifndef __EMSCRIPTEN__
std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Services started without a login environment still have a passwd entry.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}
#endif
}  // namespace

std::string DefaultDataDir() {
#ifdef __EMSCRIPTEN__
    return "/velmora";
#else
    // The XDG rules say a relative value is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return std::string(xdg) + "/velmora";
    }
    std::string home = HomeDir();
    if (home.empty()) return "velmora-data";  // nowhere better: next to where we were started
    return home + "/.local/share/velmora";
#endif
}

void SetDataDir(const std::string& dir) {
    Chosen() = dir.empty() ? std::string(".") : dir;
    std::error_code ec;
    std::filesystem::create_directories(Chosen(), ec);
    if (ec) Log::Error("data folder " + Chosen() + " cannot be created: " + ec.message());
}

const std::string& DataDir() {
    if (Chosen().empty()) SetDataDir(DefaultDataDir());
    return Chosen();
}

}  // namespace Velmora::Paths
