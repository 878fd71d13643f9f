#pragma once
// Packaged text resources (level files, settings) found by the games' own paths under the asset
// folders. A folder given with --assets is searched before the shipped one, so a designer can try a
// changed level without rebuilding.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Resources {

// First one searched first. Until this is called: $VELMORA_ASSETS (when set), then the shipped folder.
void SetSearchPaths(std::vector<std::string> dirs);
const std::vector<std::string>& SearchPaths();

// Full path of the first regular file at relativePath under the search folders. Refuses (logs,
// nullopt) paths that are absolute or step upwards with "..", so no resource name reaches outside.
std::optional<std::string> FindFile(const std::string& relativePath);

// No text resource is near this size; a larger file is refused before a byte of it is read.
constexpr size_t kMaxTextBytes = 4u << 20;

// Text resource by the games' path without extension: in each search folder in turn, tries
// path+".json", path+".txt", then path itself. A missing file yields nullopt and a debug line.
// Something at that name that is not a regular file (a folder, a FIFO, a device) or is larger
// than maxBytes is refused with an error line: it never blocks, and it is not silently replaced
// by a file of a later folder.
std::optional<std::string> LoadText(const std::string& path, size_t maxBytes = kMaxTextBytes);
// The full path of the file LoadText(path) reads, for messages that name it.
std::optional<std::string> FindText(const std::string& path);

}  // namespace Velmora::Resources
