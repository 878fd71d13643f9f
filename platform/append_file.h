#pragma once
// A text file that only grows at its end and never beyond a size: the debug log and the analytics
// events. When a line would take it past the limit, the file becomes "<path>.1" (replacing the
// previous one) and a new file starts, so at most twice the limit is kept. The file is opened
// close-on-exec, so programs the app starts (the URL opener) never inherit it. A file that cannot
// be opened or written is said once on stderr, and the app goes on without it.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Velmora {

class AppendFile {
  public:
    static constexpr size_t kDefaultLimitBytes = 2u << 20;

    AppendFile() = default;
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;
    ~AppendFile() { Close(); }

    // Points the file at `path` (empty: nowhere). Opening happens on the first line.
    void SetPath(std::string path, size_t limitBytes = kDefaultLimitBytes);
    const std::string& path() const { return path_; }
    // Where the one report of a failing file goes (default: stderr, since the log itself may be
    // the file that failed).
    void SetReporter(std::function<void(const std::string& message)> reporter) {
        reporter_ = std::move(reporter);
    }
    // Appends `text` as it is (callers add the newline). False when it could not be written.
    bool Append(std::string_view text);
    void Close();

  private:
    bool Open();
    void ReportOnce(const std::string& what);

    std::string path_;
    size_t limit_ = kDefaultLimitBytes;
    int fd_ = -1;
    size_t size_ = 0;
    bool reported_ = false;
    std::function<void(const std::string&)> reporter_;
};

}  // namespace Velmora
