/*
 * Turns lists of clip names into tables and loads them into slots that share the table's index.
 * Playing a slot that is still empty, or past the end, does nothing.
 */
#include "games/kit/SoundTable.h"

#include <string>

#include "hub/GM_Utils.h"

namespace Velmora::Kit {

bool HubSoundEffectsOn() {
    return GM_Utils::sfx;
}

std::vector<ClipEntry> ClipsWithBells(const std::string& folder, std::initializer_list<ClipName> clips) {
    // The bells go last, so the first bell's index equals the number of clips passed: after four
    // clips they sit at 4, 5 and 6.
    std::vector<ClipEntry> table;
    for (const ClipName& clip : clips) table.push_back({folder + clip.name, clip.recipe});
    const char* bells[] = {"bell_low", "bell_mid", "bell_high"};
    for (int i = 0; i < 3; ++i) table.push_back({folder + "bell" + std::to_string(i + 1), bells[i]});
    return table;
}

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
    // Static because Clip returns a reference, which must outlive the call.
    static const AudioClipPtr none;
    return index < loaded_.size() ? loaded_[index] : none;
}

void SoundTable::Play(AudioSource* source, size_t index) const {
    const AudioClipPtr& clip = Clip(index);
    if (!On() || !source || !clip) return;
    source->PlayOneShot(clip);
}

}  // namespace Velmora::Kit
