#pragma once
// The two app-wide helpers of Bird Sort, each kept across scene loads (the first made stays,
// later ones destroy themselves): the sound manager and the message panel that asks before an
// advert.
#include <functional>
#include <string>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/ui.h"

class AudioManage : public Velmora::Component {
  public:
    static inline AudioManage* Instance = nullptr;
    static void RegisterClips();

    Velmora::AudioSource* source = nullptr;
    Velmora::AudioSource* bgSource = nullptr;
    Velmora::AudioClipPtr chimBaySound, clickButtonSound, chimBayWin, winSound, bgMusic;
    bool canSfx = true, canVib = true, canMusic = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ReSetSound();
    void PlayChimBayBase();
    void PlayerClickSound();
    void PlayChimBayWinSound();
    void PlayerWinSound();
    void PlayerVib();
    void TurnBGMusic(bool on);
    void StopBGMusic();
};

class FreeMess : public Velmora::Component {
  public:
    static inline FreeMess* Instance = nullptr;
    Velmora::GameObject* panelMess = nullptr;
    Velmora::Text* guide = nullptr;
    Velmora::Button* btOk = nullptr;
    Velmora::UIImage* btOkSprite = nullptr;
    Velmora::SpritePtr btNormal, btAds;
    Velmora::GameObject* adsIcon = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void ShowMess(const std::string& text);
    void OffMess();
    void SetAdsOrNot(bool isAds);
    bool showing() const { return panelMess && panelMess->activeSelf(); }
};

// Shows `text` with the advert-style OK button whose press asks for a rewarded video; the reward
// runs `reward`, and no video shows "ADS NOT AVAILABLE" with the normal button.
void AskForVideo(const std::string& text, bool toast, std::function<void()> reward);
