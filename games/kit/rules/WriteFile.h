#pragma once

#include <cstdio>
#include <fstream>
#include <string>

namespace Velmora::Kit {

// The level generators' file writer: replaces `path` with `text`; says on stderr when it cannot.
inline bool WriteLevelText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (out) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

}  // namespace Velmora::Kit
