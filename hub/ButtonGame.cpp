#include "hub/ButtonGame.h"

#include <algorithm>

#include "ads/ADSManager.h"
#include "games/kit/look/KitUI.h"
#include "hub/GM_AnimationButton.h"
#include "hub/HubArt.h"
#include "platform/log.h"
#include "platform/palette.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/tweens_on.h"

using namespace Velmora;

void ButtonGame::InitGameButton(const DataGW::Game& g, int s) {
    gameD = g;
    if (nameGame) nameGame->text = g.name;
    UpdateGame();
    star = s;
    if (avatar) avatar->sprite = DataGW::AvatarOf(g, 256);
    if (frame) frame->sprite = HubArt::GameCard(kWidth, kHeight, g.accent);
    if (playBadge) playBadge->sprite = HubArt::RoundButton(130, g.accent);
    SetStart(s);
    game = g.name;
}

void ButtonGame::SetStart(int s) {
    for (UIImage* image : stars)
        if (image) image->sprite = starBlack;
    for (int i = 0; i < s && i < int(stars.size()); ++i)
        if (stars[size_t(i)]) stars[size_t(i)]->sprite = starYellow;
}

void ButtonGame::UpdateGame() {
    // A key the game never wrote (or one holding another type, logged by the store) reads as 0.
    int reached = gameD.keyLevel.empty() ? 0 : PlayerPrefs::GetInt(gameD.keyLevel, 0);
    // A game that stores the level after its last (Ordering) has finished: it shows the total, as
    // the games whose stored level stops there do, never "301/300". A damaged negative shows 0.
    reached = std::max(reached, 0);
    if (gameD.levelMax > 0) reached = std::min(reached, gameD.levelMax);
    if (!levelPass) return;
    levelPass->text = gameD.valueLabel.empty()
                          ? std::to_string(reached) + "/" + std::to_string(gameD.levelMax)
                          : gameD.valueLabel + " " + std::to_string(reached);
}

TweenPtr ButtonGame::ScaleOne() {
    Transform* t = &transform();
    return Tw::Scale(*t, 1.2f, 0.15f)->OnComplete([t] { Tw::Scale(*t, 1.0f, 0.1f); }).shared_from_this();
}

GameObject* ButtonGame::BuildTemplate(Transform* parent) {
    using Velmora::Kit::UI::Label;
    using Velmora::Kit::UI::Node;
    using Velmora::Kit::UI::Picture;
    GameObject* root = Node(parent, "ButtonGame", {{float(kWidth), float(kHeight)}});
    auto* card = root->AddComponent<UIImage>();
    card->sprite = HubArt::GameCard(kWidth, kHeight, Palette::kTextMuted);
    auto* button = root->AddComponent<ButtonGame>();
    button->frame = card;
    const float left = -kWidth / 2.f;
    button->avatar = Picture(&root->transform, "Avatar", {{170, 170}, {left + 40 + 85, 5}}, nullptr);
    button->nameGame = Label(&root->transform, "Name", {{470, 80}, {left + 250 + 235, 40}}, "", 60, true);
    button->nameGame->alignment = TextAlign::MiddleLeft;
    // Titles and level texts stay on one line and shrink when long ("Number Connect", "1999/2000").
    button->nameGame->wrap = false;
    button->nameGame->bestFit = true;
    button->levelPass = Label(&root->transform, "Level", {{250, 64}, {left + 250 + 125, -34}}, "0/0", 46);
    button->levelPass->alignment = TextAlign::MiddleLeft;
    button->levelPass->wrap = false;
    button->levelPass->bestFit = true;
    button->levelPass->color = Palette::kTextMuted;
    button->starBlack = HubArt::StarSprite(false, 60);
    button->starYellow = HubArt::StarSprite(true, 60);
    for (int i = 0; i < 3; ++i)
        button->stars.push_back(Picture(&root->transform, "Star" + std::to_string(i),
                                        {{60, 60}, {left + 540 + i * 66.f, -34}}, button->starBlack));
    button->playBadge = Picture(&root->transform, "Play", {{130, 130}, {kWidth / 2.f - 40 - 65, 5}},
                                HubArt::RoundButton(130, Palette::kTextMuted));
    Picture(&button->playBadge->transform(), "Icon", {{70, 70}, {4, 0}},
            HubArt::IconSprite(HubArt::Icon::Play, 70));
    root->AddComponent<GM_AnimationButton>();
    return root;
}

void ButtonGame::OnPointerClick(PointerEventData&) {
    Enter();
}

void ButtonGame::Enter() {
    // A second tap while a game is already loading would load it (or another game) once more.
    if (auto pending = entering_.lock(); pending && !pending->isDone && !pending->failed) return;
    Log::Debug("Enter game: " + game);
    entering_ = SceneManager::LoadSceneAsync(game);
    if (ADSManager::ads) ADSManager::ads->ShowBanner(false);
}
