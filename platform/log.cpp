/*
 * Passes debug and error lines through Write, which offers each one to stderr, the log file and
 * the sink in turn. The settings sit in function-local statics, so they are constructed on first
 * use even when another static initializer logs.
 */
#include "platform/log.h"

#include <cstdio>

#include "platform/append_file.h"

namespace Velmora::Log {
namespace {
AppendFile& File() {
    static AppendFile file;
    return file;
}
bool& Verbose() {
    static bool verbose = false;
    return verbose;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
std::function<void(Level, std::string_view)>& Sink() {
    static std::function<void(Level, std::string_view)> sink;
    return sink;
}
void Write(Level level, std::string_view line) {
    const char* tag = level == Level::Error ? "error: " : "";
    // Verbose alone lets errors through too, so turning echo off silences them only while verbose
    // is off.
    if ((level == Level::Error && Echo()) || Verbose()) {
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
    }
    if (!File().path().empty()) {
        std::string text = tag;
        text.append(line);
        text += '\n';
        File().Append(text);
    }
    // The sink gets the line untagged, with the level beside it.
    if (Sink()) Sink()(level, line);
}
}  // namespace

void Debug(std::string_view line) {
    Write(Level::Debug, line);
}
void Error(std::string_view line) {
    Write(Level::Error, line);
}
void SetFile(const std::string& path) {
    File().SetPath(path);
}
void SetVerbose(bool verbose) {
    Verbose() = verbose;
}
void SetEcho(bool echo) {
    Echo() = echo;
}
void SetSink(std::function<void(Level, std::string_view)> sink) {
    Sink() = std::move(sink);
}

}  // namespace Velmora::Log
