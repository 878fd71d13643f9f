/*
 * Loads the shared sound effects into fields and plays them through one AudioSource. The kClips
 * table drives it: RegisterClips gives each path its recipe, Awake then loads each clip into the
 * field its row points to, and Clip looks fields up by name. PlayVFX is where the sound switch is
 * checked.
 */
#include "hub/SoundManager.h"

#include <utility>

#include "hub/GM_Utils.h"
#include "platform/log.h"

using namespace Velmora;

namespace {
// Field name, resource path, synthesizer recipe.
struct SharedClip {
    const char* name;
    const char* path;
    const char* recipe;
    AudioClipPtr SoundManager::*field;
};
// A new clip needs a field and a row here; without the row the field stays null and PlayVFX plays
// nothing for it.
const SharedClip kClips[] = {
    {"button", "shared/button", "button", &SoundManager::button},
    {"win", "shared/win", "win", &SoundManager::win},
    {"slide", "shared/slide", "slide", &SoundManager::slide},
    {"bell", "shared/bell", "bell_mid", &SoundManager::bell},
    {"Jigsaw_clickShape", "shared/jigsaw_click_shape", "select", &SoundManager::Jigsaw_clickShape},
    {"Jigsaw_fitShape", "shared/jigsaw_fit_shape", "drop", &SoundManager::Jigsaw_fitShape},
    {"Jigsaw_winGame", "shared/jigsaw_win", "win", &SoundManager::Jigsaw_winGame},
    {"Tilemaster_clickTile", "shared/tilemaster_click_tile", "tap", &SoundManager::Tilemaster_clickTile},
    {"Tilemaster_mergeTile", "shared/tilemaster_merge_tile", "pop", &SoundManager::Tilemaster_mergeTile},
    {"Tilemaster_win", "shared/tilemaster_win", "win", &SoundManager::Tilemaster_win},
    {"Tilemaster_lose", "shared/tilemaster_lose", "lose", &SoundManager::Tilemaster_lose},
    {"Tilemaster_reward", "shared/tilemaster_reward", "coin", &SoundManager::Tilemaster_reward},
    {"BlockPuz_Destroy", "shared/blockpuz_destroy", "clear", &SoundManager::BlockPuz_Destroy},
};
}  // namespace

void SoundManager::RegisterClips() {
    for (const auto& c : kClips) Audio::RegisterClip(c.path, c.recipe);
}

SoundManager* SoundManager::Instance() {
    // Awake normally sets ins; the search covers inactive objects too, and repeats on each call
    // while none is found.
    if (!ins) ins = FindObjectOfType<SoundManager>(true);
    return ins;
}

AudioClipPtr SoundManager::Clip(const std::string& name) const {
    for (const auto& c : kClips)
        if (name == c.name) return this->*c.field;
    return nullptr;
}

SoundManager* SoundManager::Create() {
    GameObject* object = GameObject::Create("SoundManager");
    // Added before the player, so that Awake finds this source instead of adding another.
    object->AddComponent<AudioSource>();
    return object->AddComponent<SoundManager>();
}

void SoundManager::Awake() {
    if (!ins) ins = this;
    // Marked here as well as at start: a scene may be loaded before this component's first frame.
    if (!transform().parent()) GameObject::DontDestroyOnLoad(gameObject);
    sfx = GetComponent<AudioSource>();
    if (!sfx) sfx = gameObject->AddComponent<AudioSource>();
    // Registering comes first: a path must have its recipe before LoadClip asks for it.
    RegisterClips();
    for (const auto& c : kClips) this->*c.field = Audio::LoadClip(c.path);
}

void SoundManager::Start() {
    if (!transform().parent()) GameObject::DontDestroyOnLoad(gameObject);
}

void SoundManager::OnDestroy() {
    // A second player being destroyed must not clear the pointer to the first.
    if (ins == this) ins = nullptr;
}

void SoundManager::PlayVFX(const AudioClipPtr& clip) {
    if (!GM_Utils::SFX || !clip || !sfx) return;
    sfx->PlayOneShot(clip);
}

void SoundManager::PlayButton() {
    PlayVFX(button);
}
void SoundManager::PlayWin() {
    PlayVFX(win);
}
void SoundManager::PlaySlideSound() {
    PlayVFX(slide);
}
