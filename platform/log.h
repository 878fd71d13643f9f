#pragma once
// Debug and error lines: to stderr and, once a file is set, to the log file in the data folder.
#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Log {

enum class Level { Debug, Error };

void Debug(std::string_view line);
void Error(std::string_view line);

// Also append every line to this file (created when missing; past 2 MB it moves to "<path>.1" and
// a new one starts).
void SetFile(const std::string& path);
// Debug lines go to stderr only when verbose (they always reach the file and the sink).
void SetVerbose(bool verbose);
// Error lines go to stderr too unless this is off (fuzz targets, which see millions of bad inputs).
void SetEcho(bool echo);
// Tests watch the log through a sink; pass an empty function to remove it.
void SetSink(std::function<void(Level, std::string_view)> sink);

}  // namespace Velmora::Log
