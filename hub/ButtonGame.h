#pragma once
// One game's button on the hub: avatar, title, "12/100" level text and stars.
#include <string>
#include <vector>

#include "hub/DataGW.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"

class ButtonGame : public Velmora::Component {
  public:
    Velmora::UIImage* avatar = nullptr;
    Velmora::Text* nameGame = nullptr;
    Velmora::Text* levelPass = nullptr;
    std::vector<Velmora::UIImage*> stars;
    Velmora::SpritePtr starBlack, starYellow;
    Velmora::UIImage* frame = nullptr;      // the card, drawn in the game's accent
    Velmora::UIImage* playBadge = nullptr;  // the round play mark, in the accent

    // The button template the hub clones, one per game.
    static Velmora::GameObject* BuildTemplate(Velmora::Transform* parent);

    static constexpr int kWidth = 960, kHeight = 230;

    DataGW::Game gameD;
    int star = 0;
    std::string game;

    void InitGameButton(const DataGW::Game& game, int star);
    void SetStart(int star);
    void UpdateGame();
    Velmora::TweenPtr ScaleOne();

    int PointerHandlerMask() const override { return Velmora::kHandlesClick; }
    void OnPointerClick(Velmora::PointerEventData&) override;
    // What a click does: log, load the scene asynchronously, show the banner.
    void Enter();

  private:
    static inline std::weak_ptr<Velmora::AsyncOperation> entering_;  // the game load under way
};
