#pragma once
// The start-up loading screen: 60 fps without vsync, loads the wallet, shows the banner, and
// enters the hub after a 5 s progress fill (longer if the hub takes longer to load).
#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

class GM_LoadingScene : public Velmora::Component {
  public:
    static inline std::string NEXTSCENE = "SCENE";
    static constexpr float kFillSeconds = 5.0f;
    static constexpr const char* kSceneName = "Loading";  // the start-up scene

    Velmora::UIImage* image = nullptr;  // the fill
    Velmora::Text* percent = nullptr;   // "40%" beside the fill (optional)
    std::string scene = "Menu";
    std::shared_ptr<Velmora::AsyncOperation> operation;

    void Start() override;
    void Update() override;
};
