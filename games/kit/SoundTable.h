#pragma once
// A game's own sound clips as one table: the resource path and synthesizer recipe of each clip,
// registered and loaded together, and played only while the game's switch is on and the clip has
// loaded. The game's sound manager keeps its named methods as one-liners over it.
#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace Velmora::Kit {

struct ClipEntry {
    std::string path;    // "unblock/slide"
    std::string recipe;  // the synthesizer's recipe, see platform/synth.h
};

class SoundTable {
  public:
    SoundTable(std::vector<ClipEntry> clips, std::function<bool()> on)
        : clips_(std::move(clips)), loaded_(clips_.size()), on_(std::move(on)) {}

    const std::vector<ClipEntry>& entries() const { return clips_; }
    // Tells the audio layer how to make every clip of the table (before loading).
    void Register() const;
    // Loads every clip now, or one a frame (so opening a scene does not stall on synthesis; start
    // it with the owner's StartCoroutine).
    void LoadAll();
    Routine LoadOnePerFrame();

    bool On() const { return !on_ || on_(); }
    const AudioClipPtr& Clip(size_t index) const;
    // One shot of clip `index` on `source`, when the switch is on and both are there.
    void Play(AudioSource* source, size_t index) const;

  private:
    std::vector<ClipEntry> clips_;
    std::vector<AudioClipPtr> loaded_;
    std::function<bool()> on_;
};

// The hub's sound-effects switch, the one most games play their clips under.
bool HubSoundEffectsOn();

// A clip named under a game's folder; a bare name is also its recipe ("win").
struct ClipName {
    ClipName(const char* n) : name(n), recipe(n) {}
    ClipName(const char* n, const char* r) : name(n), recipe(r) {}
    std::string name, recipe;
};
// `clips` under `folder` ("unblock/" + name), then the house's three bells for a level's progress
// ("bell1".."bell3": low, middle and high).
std::vector<ClipEntry> ClipsWithBells(const std::string& folder, std::initializer_list<ClipName> clips);

// The base of a game's own sound manager T, its scene's one instance (`T::Instance`). T gives its
// clips in table order, `static std::vector<ClipEntry> Clips()`, and, when it is not the hub's
// sound-effects switch, its own `static bool On()`; it keeps its named methods as one-liners over
// Play(source, T::kSomeClip).
template <class T>
class GameSounds : public Component {
  public:
    static inline T* Instance = nullptr;

    static SoundTable& Table() {
        static SoundTable table(T::Clips(), [] {
            if constexpr (requires { T::On(); })
                return T::On();
            else
                return HubSoundEffectsOn();
        });
        return table;
    }
    // Tells the audio layer how to make the game's clips (the scene does it before loading).
    static void RegisterClips() { Table().Register(); }

    void Awake() override { Instance = static_cast<T*>(this); }
    // Loads one clip a frame, so opening the scene does not stall on synthesis.
    void Start() override {
        RegisterClips();
        StartCoroutine(Table().LoadOnePerFrame());
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

  protected:
    static void Play(AudioSource* source, size_t clip) { Table().Play(source, clip); }
    // Bell `index` (0..2; others play nothing) of the three from `firstBell` on.
    static void PlayBell(AudioSource* source, size_t firstBell, int index) {
        if (index >= 0 && index < 3) Play(source, firstBell + static_cast<size_t>(index));
    }
    // The source in `slot`, made on the manager's own object when the scene gave none.
    AudioSource* Source(AudioSource*& slot) {
        if (!slot) slot = gameObject->AddComponent<AudioSource>();
        return slot;
    }
};

}  // namespace Velmora::Kit
