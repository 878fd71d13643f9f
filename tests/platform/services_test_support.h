#pragma once
// Small fixtures shared by the device-service tests: a scratch folder removed afterwards and a log
// capture, so a test can check that a failure was reported and not only survived.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace Velmora::Testing {

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Writes a file (and its folders) below the scratch folder; returns its full path.
    std::string Write(const std::string& name, const std::string& contents) const {
        std::filesystem::path full = File(name);
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << contents;
        return full.string();
    }

  private:
    std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LogCapture {
  public:
    LogCapture() {
        Log::SetSink([this](Log::Level level, std::string_view line) { lines_.emplace_back(level, line); });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when some line of that level contains the text.
    bool Has(Log::Level level, const std::string& text) const {
        for (const auto& [l, line] : lines_) {
            if (l == level && line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    int Count(Log::Level level) const {
        int n = 0;
        for (const auto& entry : lines_) n += entry.first == level;
        return n;
    }
    void Clear() { lines_.clear(); }

  private:
    std::vector<std::pair<Log::Level, std::string>> lines_;
};

}  // namespace Velmora::Testing
