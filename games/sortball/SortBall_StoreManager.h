#pragma once
// The two skin stores (balls with their tubes, backgrounds): a sliding panel of skin buttons,
// unlocked ones chosen at once, locked ones unlocked by a rewarded video.
#include <string>
#include <vector>

#include "platform/ui.h"

namespace Velmora::SortBall {

class SortBall_SkinButton : public Component {
  public:
    enum class TYPE { BALL = 0, BACKGROUND = 1 };
    TYPE type = TYPE::BALL;
    UIImage* skinImage = nullptr;
    UIImage* background = nullptr;
    GameObject* adIcon = nullptr;
    Text* nameText = nullptr;
    std::string skinName;
    bool isUnlock = false;

    void InitSkin(const std::string& name);
    void OnClick();
};

class SortBall_StoreManager : public Component {
  public:
    using TYPE = SortBall_SkinButton::TYPE;
    TYPE type = TYPE::BALL;
    Template skinButtonTemplate;
    Transform* contentUI = nullptr;
    Transform* contentLevel = nullptr;
    std::vector<SortBall_SkinButton*> listButtonSkins;

    void OnShow();
    void OnClose();
    void OnEnable() override;
    void GenerateButtons();
    void RefreshSkinStore();
};

}  // namespace Velmora::SortBall
