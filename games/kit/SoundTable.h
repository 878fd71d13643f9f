#pragma once
// A game's own sound clips as one table: the resource path and synthesizer recipe of each clip,
// registered and loaded together, and played only while the game's switch is on and the clip has
// loaded. The game's sound manager keeps its named methods as one-liners over it.
#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"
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

}  // namespace Velmora::Kit
