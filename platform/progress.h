#pragma once
// Progress of long command-line work (generating or verifying thousands of levels): a
// self-overwriting line on a terminal, nothing at all when stderr is not one.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace Velmora {

class ProgressLine {
  public:
    ProgressLine(std::string label, long total)
        : label_(std::move(label)), total_(total), enabled_(isatty(2) == 1) {}
    ~ProgressLine() { Finish(); }

    void Update(long done) {
        if (!enabled_) return;
        auto now = std::chrono::steady_clock::now();
        if (done < total_ && now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        std::fprintf(stderr, "\r%s %ld/%ld (%ld%%)", label_.c_str(), done, total_,
                     total_ > 0 ? done * 100 / total_ : 100);
        std::fflush(stderr);
        shown_ = true;
    }
    void Finish() {
        if (enabled_ && shown_) std::fprintf(stderr, "\r\033[K");
        shown_ = false;
    }

  private:
    std::string label_;
    long total_;
    bool enabled_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace Velmora
