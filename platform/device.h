#pragma once
// Application services of the device: links, vibration, sharing, reachability, identity.
#include <functional>
#include <string>

namespace Velmora::Device {

// Opens an http(s) or mailto link in the browser. Desktop: xdg-open started directly (no shell, so
// nothing in the link is ever interpreted); web: a new tab. false when the link is refused or the
// opener cannot be started.
bool OpenURL(const std::string& url);
// Vibrates for that long; where the device has none the request is only logged ("vibrate 75 ms").
void Vibrate(long long milliseconds);
// Offers text to the player's share sheet; desktop (and browsers without one): puts it on the
// clipboard (and logs it). Says which happened, so the caller can tell the player.
enum class ShareResult { Sheet, Copied, Failed };
ShareResult Share(const std::string& text);
// adSimulator.networkReachable from the settings; on the web also the browser's online flag.
bool IsNetworkReachable();
std::string AppIdentifier();  // from the settings
std::string Version();        // the build's version (VELMORA_VERSION)

// Tests and the headless robot observe device calls ("url", "vibrate", "share" with the link, the
// milliseconds or the text). While an observer is set it receives the call instead of the device,
// so no browser window or clipboard is touched. An empty function removes it.
void SetObserver(std::function<void(const std::string& what, const std::string& detail)> observer);

}  // namespace Velmora::Device
