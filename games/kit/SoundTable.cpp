#include "games/kit/SoundTable.h"

namespace Velmora::Kit {

void SoundTable::Register() const {
    for (const ClipEntry& clip : clips_) Audio::RegisterClip(clip.path, clip.recipe);
}

void SoundTable::LoadAll() {
    for (size_t i = 0; i < clips_.size(); ++i) loaded_[i] = Audio::LoadClip(clips_[i].path);
}

Routine SoundTable::LoadOnePerFrame() {
    for (size_t i = 0; i < clips_.size(); ++i) {
        loaded_[i] = Audio::LoadClip(clips_[i].path);
        co_await NextFrame{};
    }
}

const AudioClipPtr& SoundTable::Clip(size_t index) const {
    static const AudioClipPtr none;
    return index < loaded_.size() ? loaded_[index] : none;
}

void SoundTable::Play(AudioSource* source, size_t index) const {
    const AudioClipPtr& clip = Clip(index);
    if (!On() || !source || !clip) return;
    source->PlayOneShot(clip);
}

}  // namespace Velmora::Kit
