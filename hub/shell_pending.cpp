// First compiling versions of the shell's components; the real ones replace these one by one.
#include "hub/BottomPanel.h"
#include "hub/ButtonGame.h"
#include "hub/DataGW.h"
#include "hub/GM_Analytics.h"
#include "hub/GM_AnimationButton.h"
#include "hub/GM_Controller.h"
#include "hub/GM_LoadingScene.h"
#include "hub/GM_Rate.h"
#include "hub/GM_SettingsPopup.h"
#include "hub/GM_SoundManager.h"
#include "hub/MenuPanel.h"
#include "hub/Popup.h"
#include "hub/SoundManager.h"
#include "hub/Toast.h"
#include "platform/log.h"
#include "platform/sprites.h"

using namespace Velmora;

// The registry is a function-local static, so it is built on the first call and is ready even for
// code that registers games during static initialisation.
DataGW& DataGW::Instance() {
    static DataGW registry;
    return registry;
}
// Takes the game by value and moves it into the list. Games stay in registration order, and
// nothing checks for duplicates, so registering one twice lists it twice.
void DataGW::Register(Game game) { Instance().listGames.push_back(std::move(game)); }
void DataGW::Clear() { Instance().listGames.clear(); }
SpritePtr DataGW::AvatarOf(const Game& game, int) { return game.avatar; }

// The event name is the game's name plus a fixed suffix: "Chess" logs "Chess_start_game". The
// integer arguments of these three calls do not reach the log.
void GM_Analytics::OnPlayingGame(const std::string& game, int) { Log::Debug(game + "_start_game"); }
void GM_Analytics::OnWinGame(const std::string& game, int, int) { Log::Debug(game + "_win_complete"); }
void GM_Analytics::OnLoseGame(const std::string& game, int) { Log::Debug(game + "_lose_game"); }
// The guide text is the first argument but comes last in the log line: ("step2", "Chess") logs
// "Chess-exception-step2".
void GM_Analytics::OnLogExcept(const std::string& exGuide, const std::string& nameOfGame) {
    Log::Debug(nameOfGame + "-exception-" + exGuide);
}
void GM_Analytics::AddLevelStartLog() {}
void GM_Analytics::AddLevelWinLog() {}
void GM_Analytics::AddLevelFailLog() {}
void GM_Analytics::Start() {}

void GM_Controller::SetEventRecentGame(const std::string&) {}
// Gives -1 for every name, which is no valid position, so a caller must test the result before
// indexing with it.
int GM_Controller::GetIndexByGame(const std::string&) { return -1; }

SoundManager* SoundManager::Instance() { return ins; }
void SoundManager::RegisterClips() {}
AudioClipPtr SoundManager::Clip(const std::string&) const { return nullptr; }
void SoundManager::PlayVFX(const AudioClipPtr&) {}
void SoundManager::PlayButton() {}
void SoundManager::PlayWin() {}
void SoundManager::PlaySlideSound() {}
SoundManager* SoundManager::Create() { return nullptr; }
void SoundManager::Awake() {}
void SoundManager::Start() {}
void SoundManager::OnDestroy() {}

void GM_SoundManager::ClickButton() {}
void GM_SoundManager::RefreshMusic() {}
// The shared pointer is set here, so code that runs before this Start cannot rely on it. If a
// second instance starts, the later one takes over.
void GM_SoundManager::Start() { soundGM = this; }
void GM_SoundManager::OnDestroy() {
    // Clears the pointer only if it still names this object; otherwise destroying an older
    // instance would wipe out a newer one.
    if (soundGM == this) soundGM = nullptr;
}

// The other overloads and ShowText end up here, so the text is logged once per call, while
// durations and colours are dropped.
void Toast::Show(const std::string& text) { Log::Debug("Toast: " + text); }
void Toast::Show(const std::string& text, float) { Show(text); }
void Toast::Show(const std::string& text, float, ToastColor) { Show(text); }
void Toast::Show() { Show("Hello ;)"); }
void Toast::ShowText(const std::string& text, float) { Show(text); }
Toast* Toast::Create(Transform*) { return nullptr; }
void Toast::Awake() { Instance = this; }
void Toast::Update() {}
void Toast::OnDestroy() {
    // A toast that has already been replaced by a later Awake must leave the newer Instance alone.
    if (Instance == this) Instance = nullptr;
}

// Showing and closing only switch the object's active state, so a closed popup still exists and
// can be shown again.
void Popup::OnShow() { gameObject->SetActive(true); }
void Popup::OnClose() { gameObject->SetActive(false); }

void GM_Rate::Open() {}
void GM_Rate::Hide() {}
void GM_Rate::RateMe() {}
GameObject* GM_Rate::BuildTemplate(Transform*) { return nullptr; }
GM_Rate* GM_Rate::CreateFromTemplate(Transform*) { return nullptr; }

void GM_AnimationButton::OnPointerClick(PointerEventData&) {}

void MenuPanel::OnEnable() {}
void MenuPanel::Start() {}
void MenuPanel::OnRefreshUI() {}
void MenuPanel::LoadingScene(std::shared_ptr<AsyncOperation>) {}
void MenuPanel::Settings() {}
void MenuPanel::Share() {}
void MenuPanel::Rate() {}
void MenuPanel::Video() {}

void ButtonGame::InitGameButton(const DataGW::Game&, int) {}
void ButtonGame::SetStart(int) {}
void ButtonGame::UpdateGame() {}
TweenPtr ButtonGame::ScaleOne() { return nullptr; }
void ButtonGame::OnPointerClick(PointerEventData&) {}
void ButtonGame::Enter() {}

void BottomPanel::OnEnable() {}

void GM_SettingsPopup::Start() {}
void GM_SettingsPopup::OnVibrateClick() {}
void GM_SettingsPopup::OnMusicClick() {}
void GM_SettingsPopup::OnSfxClick() {}
void GM_SettingsPopup::Open() {}
void GM_SettingsPopup::Hide() {}
void GM_SettingsPopup::Policy(const std::string&) {}
void GM_SettingsPopup::Refresh() {}

void GM_LoadingScene::Start() {}
