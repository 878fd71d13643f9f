/*
 * Keeps template builders in one process-wide map by path: registering a path again replaces its
 * builder, and Load returns a copy.
 */
#include "hub/TemplateLibrary.h"

#include <map>

#include "platform/log.h"

namespace {
std::map<std::string, Velmora::Template>& Library() {
    static std::map<std::string, Velmora::Template> library;
    return library;
}
}  // namespace

void TemplateLibrary::Register(const std::string& path, Velmora::Template builder) {
    Library()[path] = std::move(builder);
}

std::optional<Velmora::Template> TemplateLibrary::Load(const std::string& path) {
    auto it = Library().find(path);
    // A path registered with an empty builder also counts as missing here.
    if (it == Library().end() || !it->second) {
        Velmora::Log::Error("Error: no template at \"" + path + "\"");
        return std::nullopt;
    }
    return it->second;
}

bool TemplateLibrary::Has(const std::string& path) {
    return Library().count(path) > 0;
}
