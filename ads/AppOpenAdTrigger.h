#pragma once
// Drives the app-open ad: loads one when it starts and shows it when the player returns to the app.
#include "platform/object.h"

class AppOpenAdTrigger : public Velmora::Component {
  public:
    // Seconds since ADSManager::TimeStartup before an app-open ad may show on resume.
    static constexpr double kOpenAdGap = 38.0;
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
