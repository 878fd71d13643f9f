#pragma once
// Audio through SDL2_mixer: clips loaded by resource path (synthesized from a recipe the game
// registered for that path, or a WAV file under assets/), one-shot playback on a source and
// looping music. Without an audio device the app keeps running silent (said once in the log).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

struct Mix_Chunk;

namespace Velmora {

struct AudioClip {
    std::string name;
    float length = 0;                   // seconds
    std::vector<unsigned char> buffer;  // in the device's format
    Mix_Chunk* chunk = nullptr;
    ~AudioClip();
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

struct Audio {
    // Opens the device. false (logged once) when there is none; playing is then silent.
    static bool Init();
    static bool available();
    static void Shutdown();
    // A game names the clip paths it loads and the synthesizer recipe each one is made from.
    static void RegisterClip(const std::string& path, const std::string& recipe);
    // Cached by path. nullptr (logged) when the path is neither registered nor a file.
    static AudioClipPtr LoadClip(const std::string& path);
    // Tests watch what is played ("oneshot"/"loop"/"stop", clip name).
    static void SetObserver(std::function<void(const std::string& what, const std::string& clip)> observer);
};

class AudioSource : public Component {
  public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    bool playOnAwake = false;
    void Play();
    void Stop();
    bool isPlaying() const;
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    void Start() override;
    void OnDisable() override;

  private:
    int channel_ = -1;
    bool playing_ = false;  // also tracked without a device
};

}  // namespace Velmora
