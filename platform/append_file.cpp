/*
 * Writes text straight to a file descriptor, opening it lazily and keeping a running byte count so
 * the limit check needs no system call. Append drives the rest: it opens, rotates by rename when
 * the count would pass the limit, then loops over write. Failures funnel into one report per path,
 * and the descriptor is -1 whenever the file is closed.
 */
#include "platform/append_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Velmora {

void AppendFile::SetPath(std::string path, size_t limitBytes) {
    Close();
    path_ = std::move(path);
    limit_ = limitBytes;
    reported_ = false;
}

void AppendFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void AppendFile::ReportOnce(const std::string& what) {
    if (reported_) return;
    reported_ = true;
    const std::string message = path_ + ": " + what + "; going on without it";
    if (reporter_) {
        reporter_(message);
    } else {
        std::fprintf(stderr, "error: %s\n", message.c_str());
    }
}

bool AppendFile::Open() {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        ReportOnce(std::string("cannot open: ") + std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        ReportOnce("not a regular file");
        Close();
        return false;
    }
    // Counting starts from what an earlier run left in the file, so the limit holds across
    // restarts.
    size_ = static_cast<size_t>(info.st_size);
    return true;
}

bool AppendFile::Append(std::string_view text) {
    if (path_.empty()) return false;
    if (fd_ < 0 && !Open()) return false;
    // An empty file takes even a text longer than the limit. With limit 100 and size 90, 10 bytes
    // still fit and 11 rotate.
    if (size_ > 0 && size_ + text.size() > limit_) {
        Close();
        const std::string previous = path_ + ".1";
        if (std::rename(path_.c_str(), previous.c_str()) != 0)
            ReportOnce(std::string("cannot rotate: ") + std::strerror(errno));
        if (!Open()) return false;
    }
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd_, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write returning 0 sets no errno, so it is reported as a full disk.
            ReportOnce(std::string("cannot write: ") + std::strerror(n < 0 ? errno : ENOSPC));
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
        size_ += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace Velmora
