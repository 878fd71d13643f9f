/*
 * Turns button presses and the manager's win event into saved progress, messages and scene loads.
 * The saved level index is the thread through it: a win reaches OnGameWinUI, which pays coins,
 * moves the index on and later opens the win panel, and LoadNextLevel then just loads the play
 * scene again. Undo chances, extra branches and skips go through a video request whose callback
 * looks up its target only when the reward comes. The settings switches write to DataPlayer first
 * and then refresh the icon and the audio. The loading pieces start a scene early and hold its
 * activation until a bar fills or a press arrives.
 */
#include "games/birdsort/GameUIControl.h"

#include "ads/ADSManager.h"
#include "games/birdsort/AudioManage.h"
#include "games/birdsort/DataPlayer.h"
#include "games/birdsort/GameManage.h"
#include "games/birdsort/rules/LevelNumbering.h"
#include "games/kit/WinScreen.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_Utils.h"
#include "hub/app_shell.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/tweens_on.h"

using namespace Velmora;

namespace {
constexpr int kWinCoins = 25;

void Click() {
    if (AudioManage::Instance) AudioManage::Instance->PlayerClickSound();
}

// The index after a win or skip: past 300 it wraps to 100, and the shown count goes on.
void AdvanceLevel() {
    // passedMax is saved separately because a wrapped index alone can't tell a second pass from
    // the first; ShownLevel needs both to make the label.
    const NextLevelIndex next = AfterWin(DataPlayer::GetLevelIndex());
    DataPlayer::SetLevelIndex(next.index);
    if (next.passedMax) DataPlayer::SetWasPassMaxLevel();
}
}  // namespace

// ---- BackButton ----

void BackButton::Awake() {
    keyRemain = DataPlayer::GetKey();
    Show();
}

// With no chances left the label shows what a video would add, so "+3" has to match the amount in
// AddBackCountAds and in the reward callback.
void BackButton::Show() {
    if (backCount) backCount->text = keyRemain <= 0 ? "+3" : std::to_string(keyRemain);
}

// Spends one chance per undo, or offers a video when none are left. With 1 chance, a press saves
// 0, undoes the move and shows "+3"; the next press asks for the video and undoes nothing.
void BackButton::BackRewindAds() {
    Click();
    if (keyRemain <= 0) {
        // The reward may come after this screen is gone: it is stored either way.
        AskForVideo("Add more back chance by watching a short video ?", false, [] {
            if (auto* button = FindObjectOfType<BackButton>())
                button->AddBackCountAds();
            else
                DataPlayer::SetKey(DataPlayer::GetKey() + 3);
        });
        return;
    }
    GameManage* m = GameManage::Instance;
    // A record whose birds have left is refused and costs nothing.
    if (!m || !m->CanRewind()) return;
    keyRemain -= 1;
    DataPlayer::SetKey(keyRemain);
    m->BackRewind();
    Show();
}

// Starts from the saved count, not from keyRemain, so the sum holds even if this button was made
// after the video was asked for. From 0 saved, both become 3.
void BackButton::AddBackCountAds() {
    keyRemain = DataPlayer::GetKey() + 3;
    DataPlayer::SetKey(keyRemain);
    Show();
}

// ---- AddBranchButton ----

void AddBranchButton::AddBranchAds() {
    Click();
    // The free branch is given while the used flag is unset. The return keeps that same press from
    // also asking for a video.
    if (!DataPlayer::GetWasUsedFB()) {
        if (GameManage::Instance) GameManage::Instance->AddBranchManage();
        DataPlayer::DisFB();
        return;
    }
    AlreadyAddBranchAds();
}

void AddBranchButton::AlreadyAddBranchAds() {
    AskForVideo("Add a branch by watching a short video ?", false, [] {
        if (GameManage::Instance) GameManage::Instance->AddBranchManage();
    });
}

// ---- SceneLoader ----

void SceneLoader::SkipThisLevel() {
    Click();
    OpenSkip();
}

// A skip goes through the manager's YouWin and leaves the index alone here; the index moves in
// OnGameWinUI, whose won flag stops a second advance.
void SceneLoader::OpenSkip() {
    AskForVideo("Skip this level by watching a short video ?", true, [] {
        if (GameManage::Instance) GameManage::Instance->YouWin();
    });
}

// Doesn't touch the index: OnGameWinUI has already moved it, and advancing here too would skip a
// level.
void SceneLoader::LoadNextLevel() {
    Click();
    if (ADSManager::ads) ADSManager::ads->ShowAdsInterstitial();
    SceneManager::LoadScene(kScene);
}

// The index stays as it is, so the reload gives the same level; the attempt is logged as a fail
// before the scene goes.
void SceneLoader::ResetThisLevel() {
    Click();
    GM_Analytics::AddLevelFailLog();
    SceneManager::LoadScene(kScene);
}

void SceneLoader::LoadBackLevel() {
    DataPlayer::BackLevel();
    SceneManager::LoadScene(kScene);
}

void SceneLoader::ChangeLevelAmout(int vl) {
    DataPlayer::SetLevelIndex(DataPlayer::GetLevelIndex() + vl);
    SceneManager::LoadScene(kScene);
}

// Moves on as a win would, but without coins, effects or the win panel.
void SceneLoader::SkipTest() {
    AdvanceLevel();
    SceneManager::LoadScene(kScene);
}

void SceneLoader::BackToHome() {
    Click();
    if (ADSManager::ads) ADSManager::ads->HideBanner();
    if (AudioManage::Instance) AudioManage::Instance->StopBGMusic();
    if (FreeMess::Instance) FreeMess::Instance->OffMess();
    SceneManager::LoadScene(kHome);
}

// ---- PanelWin ----

void PanelWin::OnEnable() {
    if (haoQuang) {
        // The spin loops without end, so the old one is killed first; otherwise each opening of
        // the panel would add another. Being relative and incremental, it turns 180 degrees
        // further every 3 seconds and doesn't snap back.
        Tweens::Kill(haoQuang);
        Tw::Rotate(*haoQuang, 180.f, 3.f)
            ->SetEase(Ease::Linear)
            .SetRelative(true)
            .SetLoops(-1, LoopType::Incremental)
            .SetUpdate(true);
    }
    for (Transform* s : star) s->localScale = {0, 0, 1};
    if (!popBase) return;
    // The card's fitted scale is taken before the card is shrunk to zero, since the pop has to end
    // at that size and not at 1.
    const float fitted = Kit::SettleWinCard(popBase, 0).scale;
    popBase->localScale = {0, 0, 1};
    Tw::Scale(*popBase, fitted, starScaleTime)->SetEase(Ease::OutBack).SetUpdate(true).OnComplete([this] {
        for (size_t i = 0; i < star.size(); ++i) {
            star[i]->localScale = {0, 0, 1};
            // The stars start together once the card has landed, but each takes longer than the
            // last: at 0.25 they finish after 0.25, 0.5 and 0.75 seconds.
            Tw::Scale(*star[i], 1.f, starScaleTime * static_cast<float>(i + 1))
                ->SetEase(Ease::OutBack)
                .SetUpdate(true);
        }
    });
}

// ---- GameUIControl ----

void GameUIControl::Awake() {
    Instance = this;
    const AllData& d = DataPlayer::Data();
    if (levelTXT) levelTXT->text = "LEVEL " + std::to_string(ShownLevel(d.level, d.wasPassMaxLevel));
    if (d.level == 6 && d.canShowRate) DataPlayer::SetCanShowRate(false);
}

void GameUIControl::Start() {
    if (ADSManager::ads) ADSManager::ads->ShowBanner(false);
    // OnGameWin is static and outlives this screen, so OnDestroy has to unsubscribe or a later win
    // would call a dead object.
    GameManage::OnGameWin.Subscribe(this, [this] { OnGameWinUI(); });
    if (AudioManage::Instance) AudioManage::Instance->TurnBGMusic(true);
    if (GameManage* m = GameManage::Instance; m && !m->buildError.empty())
        ShowFreeMess("This level could not be loaded. Try again or go Home.");
}

void GameUIControl::OnDestroy() {
    GameManage::OnGameWin.Unsubscribe(this);
    // Cleared only if still ours, as another screen may have taken Instance already.
    if (Instance == this) Instance = nullptr;
}

void GameUIControl::OnGameWinUI() {
    if (won) return;  // a skip pressed over a level just won
    won = true;
    // Written before AdvanceLevel, so it keeps the index of the level just won and not the next
    // one.
    PlayerPrefs::SetInt("Bird Sort", DataPlayer::GetLevelIndex());
    GM_Utils::COIN += kWinCoins;
    if (paWinFX) paWinFX->Play();
    if (skipBt) skipBt->interactable = false;
    if (bot) bot->SetActive(false);
    if (coinText) coinText->text = "+" + std::to_string(kWinCoins);
    // The delayed call takes a copy of the pointer and doesn't capture this; the link to
    // AliveToken ties the wait to this component's life.
    GameObject* panel = PanelWin;
    Tweens::Delay(2.5f,
                  [panel] {
                      if (AudioManage::Instance) AudioManage::Instance->PlayerWinSound();
                      if (panel) panel->SetActive(true);
                  })
        ->SetUpdate(true)
        .SetLink(AliveToken());
    // Progress is saved at once, not after the 2.5 second wait, so leaving before the panel opens
    // doesn't lose the win.
    AdvanceLevel();
}

void GameUIControl::OnOpenPanelSetting() {
    Click();
    if (PanelSetting) PanelSetting->SetActive(true);
}

void GameUIControl::ShowFreeMess(const std::string& freeGuide) {
    FreeMess* mess = FreeMess::Instance;
    if (!mess) return;
    mess->SetAdsOrNot(false);
    if (mess->btOk) {
        // The message box is shared, so handlers left by an earlier message are dropped before
        // this one is added.
        mess->btOk->onClick.RemoveAllListeners();
        mess->btOk->onClick.AddListener([mess] { mess->OffMess(); });
    }
    mess->ShowMess(freeGuide);
}

void GameUIControl::OpenPolicyUrl() {
    Device::OpenURL(Settings::Current().privacyPolicyUrl);
}

void GameUIControl::OpenRateUrl() {
    Shell::OpenStorePage();
}

// ---- small animations ----

void PanelScaleEffect::OnEnable() {
    Transform* t = target ? target : &transform();
    t->localScale = {0, 0, 1};
    Tw::Scale(*t, 1.f, timeScaled)->SetEase(Ease::OutBack).SetUpdate(true);
}

void BtBouAnim::Start() {
    Tw::Scale(transform(), Vec3{1.6f, 1.6f, 1}, 2.f)->SetEase(Ease::OutBounce).SetLoops(-1, LoopType::Yoyo);
}

// ---- SwapSetting ----

void SwapSetting::OnEnable() {
    if (sfxBt) sfxBt->sprite = DataPlayer::GetSfx() == 1 ? isSet : notSet;
    if (vibBt) vibBt->sprite = DataPlayer::GetVib() == 1 ? isSet : notSet;
    if (musicBt) musicBt->sprite = DataPlayer::GetMusic() == 1 ? isSet : notSet;
    if (DataPlayer::GetMusic() != 1 && AudioManage::Instance) AudioManage::Instance->StopBGMusic();
}

// Flips the saved value, then reads it back for the icon, so the icon shows what was stored. The
// click comes last, after ReSetSound has run for the new setting.
void SwapSetting::SetSfx() {
    DataPlayer::GetSfx() == 1 ? DataPlayer::DisableSfx() : DataPlayer::EnableSfx();
    if (sfxBt) sfxBt->sprite = DataPlayer::GetSfx() == 1 ? isSet : notSet;
    if (AudioManage::Instance) AudioManage::Instance->ReSetSound();
    Click();
}

void SwapSetting::SetVibrate() {
    DataPlayer::GetVib() == 1 ? DataPlayer::DisableVib() : DataPlayer::EnableVib();
    if (vibBt) vibBt->sprite = DataPlayer::GetVib() == 1 ? isSet : notSet;
    if (AudioManage::Instance) AudioManage::Instance->ReSetSound();
    Click();
}

void SwapSetting::SetMusic() {
    DataPlayer::GetMusic() == 1 ? DataPlayer::DisableMusic() : DataPlayer::EnableMusic();
    if (musicBt) musicBt->sprite = DataPlayer::GetMusic() == 1 ? isSet : notSet;
    if (AudioManage::Instance) {
        AudioManage::Instance->ReSetSound();
        AudioManage::Instance->TurnBGMusic(DataPlayer::GetMusic() == 1);
    }
    Click();
}

// Only swaps the picture; nothing is saved.
void SwapSetting::SwapImg() {
    oneOn = !oneOn;
    if (isOne) isOne->sprite = oneOn ? isSet : notSet;
}

// ---- HandTutorial ----

namespace {
// The house hand's pivot is its fingertip: it touches the branch among its birds' feet.
Vec3 PointAt(const CanhCayControl& branch) {
    // A tap point of (1, 2) puts the fingertip at (1.2, 1.7).
    const Vec2 p = branch.TapPoint();
    return {p.x + 0.2f, p.y - 0.3f, 0};
}
}  // namespace

// The branches must be in canhCays before this runs, or the hand switches itself off. It pulses at
// the first branch, then moves to the second once onFirstFillBranch fires.
void HandTutorial::Start() {
    GameManage* m = GameManage::Instance;
    if (!m || !m->isLevel1 || m->canhCays.size() < 2) {
        gameObject->SetActive(false);
        return;
    }
    GameManage::onFirstFillBranch.Subscribe(this, [this] {
        GameManage* gm = GameManage::Instance;
        if (!gm || gm->canhCays.size() < 2) return;
        // Stops the endless pulse before a new one starts, so two tweens don't fight over the
        // scale.
        Tweens::Kill(&transform());
        Tw::Move(transform(), PointAt(*gm->canhCays[1]), 1.f);
        Tw::Scale(transform(), 1.1f, 0.5f)->SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    });
    transform().SetPosition(PointAt(*m->canhCays[0]));
    Tw::Scale(transform(), 1.1f, 0.5f)->SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
}

void HandTutorial::OnDestroy() {
    GameManage::onFirstFillBranch.Unsubscribe(this);
}

// ---- the menu and start-up chain ----

void MenuManage::Start() {
    auto soon = [](const std::string& text) {
        if (FreeMess* mess = FreeMess::Instance) {
            mess->SetAdsOrNot(false);
            if (mess->btOk) {
                mess->btOk->onClick.RemoveAllListeners();
                mess->btOk->onClick.AddListener([mess] { mess->OffMess(); });
            }
            mess->ShowMess(text);
        }
    };
    // The guide text is read at the press, not here, so a text set after Start is still shown.
    if (shopBt) shopBt->onClick.AddListener([soon, this] { soon(shopBtGuide); });
    if (notAdsBt) notAdsBt->onClick.AddListener([soon, this] { soon(notAdsBtGuide); });
    if (settingBt)
        settingBt->onClick.AddListener([this] {
            if (panelSetting) panelSetting->SetActive(true);
        });
}

void MenuManage::OpenPolicyUrl() {
    Device::OpenURL(Settings::Current().privacyPolicyUrl);
}

void StartLoad::Awake() {
    Application::targetFrameRate = 60;
    Tweens::Delay(0.25f, [] { SceneManager::LoadSceneAsync("Loading2"); })
        ->SetUpdate(true)
        .SetLink(AliveToken());
}

// Index 1 leads to "Prototype", later ones to nameScene. The bar runs on a 3 second timer and
// doesn't measure the load: a quick load waits for the bar, and a slow one opens when it is ready.
void LoadingBar::Start() {
    const std::string scene = DataPlayer::GetLevelIndex() == 1 ? "Prototype" : nameScene;
    op = SceneManager::LoadSceneAsync(scene);
    if (op) op->allowSceneActivation = false;
    auto self = this;
    Tw::Value(
        fillAmout, 1.f, 3.f,
        [self](float v) {
            self->fillAmout = v;
            if (self->thanhFill) self->thanhFill->fillAmount = v;
        },
        gameObject)
        ->OnComplete([self] {
            if (self->op) self->op->allowSceneActivation = true;
        });
}

void StartLoad2::Start() {
    op = SceneManager::LoadSceneAsync("Prototype");
    if (op) op->allowSceneActivation = false;
}

// Checked each frame, so a press made while the scene is still loading is kept and takes effect.
void StartLoad2::Update() {
    if (op && !op->isDone && pressed) op->allowSceneActivation = true;
}
