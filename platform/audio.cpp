/*
 * Keeps one process-wide mixer state and turns clip paths into playable chunks. LoadClip takes
 * 16-bit PCM from the synthesizer or a WAV file, converts it to the device's format and caches the
 * result; sources then play the chunks on mixer channels. A clip loaded while the device is closed
 * is cached without a chunk, so Init must come before LoadClip for it to be heard. The observer is
 * told of playback even when nothing is audible.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <map>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/synth.h"

namespace Velmora {
namespace {
struct State {
    bool tried = false;
    bool open = false;
    int frequency = 44100;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    std::map<std::string, std::string> recipes;
    std::map<std::string, AudioClipPtr> cache;
    std::function<void(const std::string&, const std::string&)> observer;
};
State& S() {
    static State s;
    return s;
}
void Notify(const char* what, const AudioClipPtr& clip) {
    if (S().observer) S().observer(what, clip ? clip->name : std::string());
}

// Mono 16-bit PCM at its own rate -> the device's format.
bool Convert(const PcmClip& pcm, std::vector<unsigned char>& out) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.sampleRate, S().format,
                          static_cast<Uint8>(S().channels), S().frequency) < 0)
        return false;
    // SDL converts in place, so the buffer must hold the largest intermediate size, not just the
    // input. 1000 mono samples at 22050 Hz are 2000 bytes and become about 8000 at 44100 Hz
    // stereo; the resize below then drops the unused tail.
    size_t bytes = pcm.samples.size() * sizeof(int16_t);
    out.assign(bytes * (cvt.len_mult > 0 ? cvt.len_mult : 1), 0);
    std::memcpy(out.data(), pcm.samples.data(), bytes);
    cvt.len = static_cast<int>(bytes);
    cvt.buf = out.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
    out.resize(cvt.needed ? cvt.len_cvt : bytes);
    return true;
}
}  // namespace

// The body runs before the members are destroyed, so the mixer lets go of the samples while they
// still exist.
AudioClip::~AudioClip() {
    if (chunk) Mix_FreeChunk(chunk);  // QuickLoad chunks do not own `buffer`
}

bool Audio::Init() {
    if (S().tried) return S().open;
    // Set before the attempt, so a missing device is not tried again until Shutdown clears the
    // flag.
    S().tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Debug(std::string("Audio: no audio device (") + SDL_GetError() + "); playing silent");
        return false;
    }
    // The device may be granted with other values than requested, and Convert needs the real ones.
    Mix_QuerySpec(&S().frequency, &S().format, &S().channels);
    Mix_AllocateChannels(32);
    S().open = true;
    return true;
}

bool Audio::available() {
    return S().open;
}

void Audio::Shutdown() {
    // Clips owned by the cache alone are freed while the mixer is still open. Recipes and the
    // observer stay for a later Init.
    S().cache.clear();
    if (S().open) Mix_CloseAudio();
    S().open = false;
    S().tried = false;
}

void Audio::RegisterClip(const std::string& path, const std::string& recipe) {
    S().recipes[path] = recipe;
}

void Audio::SetObserver(std::function<void(const std::string&, const std::string&)> observer) {
    S().observer = std::move(observer);
}

AudioClipPtr Audio::LoadClip(const std::string& path) {
    auto cached = S().cache.find(path);
    if (cached != S().cache.end()) return cached->second;
    PcmClip pcm;
    auto recipe = S().recipes.find(path);
    if (recipe != S().recipes.end()) {
        pcm = Synthesize(recipe->second);
    } else if (auto file = Resources::FindFile(path + ".wav")) {
        SDL_AudioSpec format;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        if (!SDL_LoadWAV(file->c_str(), &format, &buf, &len) || format.format != AUDIO_S16SYS) {
            Log::Error("Error: clip " + path + ": not a 16-bit WAV file");
            if (buf) SDL_FreeWAV(buf);
            return nullptr;
        }
        pcm.sampleRate = format.freq;
        pcm.channels = format.channels;
        // The length is in bytes, two per sample: 8820 bytes give 4410 samples, counted over all
        // channels.
        pcm.samples.assign(reinterpret_cast<int16_t*>(buf), reinterpret_cast<int16_t*>(buf) + len / 2);
        SDL_FreeWAV(buf);
    } else {
        Log::Error("Error: no clip at " + path);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    clip->length = pcm.Seconds();
    // The chunk points into the clip's buffer without copying, so the buffer must not change
    // afterwards.
    if (S().open && Convert(pcm, clip->buffer))
        clip->chunk = Mix_QuickLoad_RAW(clip->buffer.data(), static_cast<Uint32>(clip->buffer.size()));
    S().cache[path] = clip;
    return clip;
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    playing_ = true;
    Notify(loop ? "loop" : "play", clip);
    if (!S().open || !clip->chunk || mute) return;
    channel_ = Mix_PlayChannel(-1, clip->chunk, loop ? -1 : 0);
    if (channel_ >= 0) Mix_Volume(channel_, static_cast<int>(volume * MIX_MAX_VOLUME));
}

void AudioSource::Stop() {
    if (playing_) Notify("stop", clip);
    playing_ = false;
    // The mixer hands a finished channel to other sounds; comparing chunks avoids halting a
    // different clip that now plays there.
    if (channel_ >= 0 && S().open && clip && Mix_GetChunk(channel_) == clip->chunk) Mix_HaltChannel(channel_);
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (!S().open || channel_ < 0) return loop;  // without a device only loops count as playing on
    return Mix_Playing(channel_) && clip && Mix_GetChunk(channel_) == clip->chunk;
}

// The channel is not remembered, so Stop and isPlaying do not cover one-shots, and several can
// overlap. Volumes multiply: 0.5 * 0.5 * 128 gives 32.
void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    Notify("oneshot", oneShot);
    if (!S().open || !oneShot->chunk || mute) return;
    int ch = Mix_PlayChannel(-1, oneShot->chunk, 0);
    if (ch >= 0) Mix_Volume(ch, static_cast<int>(volume * volumeScale * MIX_MAX_VOLUME));
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Velmora
