#include "platform/device.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/log.h"
#include "platform/settings.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "0.0.0"
#endif

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(int, velmora_open_url, (const char* url), {
    try {
        var opened = window.open(UTF8ToString(url), "_blank", "noopener");
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(void, velmora_vibrate, (int milliseconds), {
    try {
        if (navigator.vibrate) navigator.vibrate(milliseconds);
    } catch (e) {
    }
});
// The share sheet where the browser has one; otherwise the clipboard, as on the desktop.
// 1: the share sheet was offered; 2: the text went to the clipboard; 0: neither is there.
EM_JS(int, velmora_share, (const char* utf8), {
    var text = UTF8ToString(utf8);
    var canCopy = !!(navigator.clipboard && navigator.clipboard.writeText);
    function copy() {
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(text).catch(function(e) { console.log("share: " + e); });
        }
    }
    try {
        if (navigator.share) {
            navigator.share({ text: text }).catch(function(e) {
                if (!e || e.name !== "AbortError") copy();
            });
            return 1;
        }
        copy();
    } catch (e) {
        copy();
    }
    return canCopy ? 2 : 0;
});
EM_JS(int, velmora_online, (), {
    return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0;
});
// clang-format on
#endif

namespace Velmora::Device {
namespace {

using Observer = std::function<void(const std::string&, const std::string&)>;

Observer& CurrentObserver() {
    static Observer observer;
    return observer;
}

// Only links a browser should open; anything else (file:, javascript:, an option such as
// "--help") is refused before it reaches the opener.
bool IsOpenableLink(const std::string& url) {
    const bool known =
        url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!known) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

constexpr long long kLongestVibrationMs = 10000;  // browsers refuse longer patterns anyway

#ifndef __EMSCRIPTEN__
// Starts the desktop opener without a shell and without waiting for it. A grandchild runs it, so
// it is adopted by init and never lingers as a zombie; a close-on-exec pipe tells whether exec
// itself worked.
bool LaunchOpener(const std::string& url) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        close(report[0]);
        pid_t opener = fork();
        if (opener == 0) {
            const char* argv[] = {"xdg-open", url.c_str(), nullptr};
            execvp(argv[0], const_cast<char* const*>(argv));
        }
        if (opener <= 0) {  // exec or the second fork failed: say why before leaving
            int error = errno;
            (void)!write(report[1], &error, sizeof error);
        }
        _exit(0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    while ((got = read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (got > 0) {
        Log::Error(std::string("cannot start xdg-open: ") + std::strerror(execError));
        return false;
    }
    return true;
}
#endif

}  // namespace

bool OpenURL(const std::string& url) {
    if (!IsOpenableLink(url)) {
        Log::Error("open url refused: \"" + url + "\"");
        return false;
    }
    Log::Debug("open url " + url);
    if (CurrentObserver()) {
        CurrentObserver()("url", url);
        return true;
    }
#ifdef __EMSCRIPTEN__
    return velmora_open_url(url.c_str()) == 1;
#else
    return LaunchOpener(url);
#endif
}

void Vibrate(long long milliseconds) {
    if (milliseconds <= 0) return;
    milliseconds = std::min(milliseconds, kLongestVibrationMs);
    if (CurrentObserver()) {
        CurrentObserver()("vibrate", std::to_string(milliseconds));
        return;
    }
#ifdef __EMSCRIPTEN__
    velmora_vibrate(static_cast<int>(milliseconds));
#else
    Log::Debug("vibrate " + std::to_string(milliseconds) + " ms");
#endif
}

ShareResult Share(const std::string& text) {
    Log::Debug("share: " + text);
    if (CurrentObserver()) {
        CurrentObserver()("share", text);
        return ShareResult::Copied;
    }
#ifdef __EMSCRIPTEN__
    const int how = velmora_share(text.c_str());
    return how == 1 ? ShareResult::Sheet : how == 2 ? ShareResult::Copied : ShareResult::Failed;
#else
    // The clipboard belongs to the video subsystem; headless runs have none and only log.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return ShareResult::Failed;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error(std::string("share: cannot set the clipboard: ") + SDL_GetError());
        return ShareResult::Failed;
    }
    return ShareResult::Copied;
#endif
}

bool IsNetworkReachable() {
#ifdef __EMSCRIPTEN__
    return velmora_online() == 1 && Settings::Current().adSimulator.networkReachable;
#else
    return Settings::Current().adSimulator.networkReachable;
#endif
}

std::string AppIdentifier() {
    return Settings::Current().appIdentifier;
}
std::string Version() {
    return VELMORA_VERSION;
}

void SetObserver(Observer observer) {
    CurrentObserver() = std::move(observer);
}

}  // namespace Velmora::Device
