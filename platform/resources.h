#pragma once
// Packaged text resources (level files, settings) found by the games' own paths under the asset
// folders. A folder given with --assets is searched before the shipped one, so a designer can try a
// changed level without rebuilding.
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

// Text resource by the games' path without extension: in each search folder in turn, tries
// path+".json", path+".txt", then path itself. A missing file yields nullopt and a debug line.
std::optional<std::string> LoadText(const std::string& path);
// The full path of the file LoadText(path) reads, for messages that name it.
std::optional<std::string> FindText(const std::string& path);

}  // namespace Velmora::Resources
