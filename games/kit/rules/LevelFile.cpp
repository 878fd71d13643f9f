/*
 * Locates, reads and parses level text, handing each refusal back as a reason string.
 * ReadLevelText turns a path into bytes and ReadLevelJson turns text into a JSON value; both apply
 * the size limit, as the text need not have come from a file. They signal success in opposite
 * ways: the first returns a value, the second returns nullopt.
 */
#include "games/kit/rules/LevelFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/json.h"

namespace Velmora::Kit {

std::string LevelFileUnder(const std::string& assetsDir, const std::string& resource) {
    return assetsDir + "/" + resource + ".json";
}

Refusal Refuse(const std::string& source, const std::string& reason) {
    return {source + ": " + reason};
}

std::optional<std::string> ReadLevelText(const std::string& path, const std::string& unreadable,
                                         std::string* reason) {
    // Opened without blocking and checked on the open descriptor, so not even a FIFO put in the
    // file's place can hang the reader.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *reason = unreadable;
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) != 0) {
        *reason = unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        *reason = "not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) > kMaxLevelBytes) {
        *reason = "file too large for a level";
    } else {
        // The size from fstat fixes the buffer, so bytes appended to the file later are not read.
        std::string bytes(static_cast<size_t>(info.st_size), '\0');
        size_t got = 0;
        bool failed = false;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            // A signal interrupted the read before it delivered anything, so it is tried again;
            // zero below means end of file.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        if (failed) {
            *reason = unreadable;
        } else {
            bytes.resize(got);  // a file that shrank while being read gives what was there
            text = std::move(bytes);
        }
    }
    ::close(fd);
    // Still nullopt on every refusal above; all those paths come through here so the descriptor is
    // closed.
    return text;
}

std::optional<std::string> ReadLevelJson(std::string_view text, nlohmann::json& root, LevelJson kind) {
    if (text.size() > kMaxLevelBytes) return "file too large for a level";
    if (kind == LevelJson::Object) {
        // With exceptions off, a syntax error leaves a discarded value in root.
        root = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (root.is_discarded()) return "not JSON";
    } else {
        std::string why;
        if (!Json::ParseDocument(text, root, &why))
            return kind == LevelJson::ObjectWithReason ? "not JSON: " + why : why;
        // Returns before the object check, so an array or a number is accepted for this kind.
        if (kind == LevelJson::Document) return std::nullopt;
    }
    if (!root.is_object()) return "not a JSON object";
    return std::nullopt;
}

}  // namespace Velmora::Kit
