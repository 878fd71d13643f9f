#pragma once
// Scenes that put each ad and consent overlay on screen at once, over a stand-in game screen, so
// they can be looked at and screenshot headless:
//   velmora --headless --scene "Ads/RewardedVideo" --frames 120 --screenshot /tmp/rewarded.png
// Names: "Ads/RewardedVideo", "Ads/Interstitial", "Ads/Banner", "Ads/AppOpen", "Ads/ConsentForm".
namespace AdPreviewScenes {
void Register();
}
