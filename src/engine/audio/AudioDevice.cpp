/*
 * Plays sounds through SDL_mixer. Effects are loaded on first use, kept until the device closes
 * and played on a fixed set of channels, while music is one stream replaced by each PlayMusic.
 * Open initialises the mixer before the object exists, and the destructor closes it, so an
 * AudioDevice always has an open mixer behind it.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Voices = 24;
constexpr int AllVoices = -1;
constexpr int ForEver = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside are clamped.
int MixerVolume(float volume) { return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

struct AudioDevice::Music {
  Mix_Music* stream;

  ~Music() { Mix_FreeMusic(stream); }
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  std::unique_ptr<AudioDevice> device;
  if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, BufferSamples) == 0) {
    device.reset(new AudioDevice);
  } else {
    Log::Info("Playing without sound: {}", Mix_GetError());
  }
  // This runs on a thread that SDL did not start, and so would not tidy up after.
  SDL_TLSCleanup();
  return device;
}

AudioDevice::AudioDevice() { Mix_AllocateChannels(Voices); }

AudioDevice::~AudioDevice() {
  // Music and effects must be freed while the mixer is open; left to the members' own destructors,
  // they would go after Mix_CloseAudio.
  music_.reset();
  effects_.clear();
  Mix_CloseAudio();
}

AudioDevice::Voice AudioDevice::PlayEffect(const Path& file, float volume) {
  std::shared_ptr<Mix_Chunk>& effect = effects_[file];
  // A failed load leaves the entry empty, so the next call tries the file again.
  if (!effect) effect.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  if (!effect) throw Error("{}: {}", file.string(), Mix_GetError());

  int voice = Mix_GroupAvailable(AllVoices);
  // With every channel busy, the effect that has played longest gives way to the new one.
  if (voice < 0) voice = Mix_GroupOldest(AllVoices);
  Mix_Volume(voice, MixerVolume(volume));
  Mix_PlayChannel(voice, effect.get(), 0);
  return {voice, effect.get()};
}

void AudioDevice::StopEffect(const Voice& voice) {
  // A later effect may have taken the channel, so the chunk is compared as well.
  if (voice.channel < 0 || !Mix_Playing(voice.channel) || Mix_GetChunk(voice.channel) != voice.sound) return;
  Mix_HaltChannel(voice.channel);
}

void AudioDevice::StopEffects() { Mix_HaltChannel(AllVoices); }

void AudioDevice::PlayMusic(const Path& file) {
  // Freeing the old stream also halts it, which is all that an empty path asks for.
  music_.reset();
  if (file.empty()) return;
  music_.reset(new Music{Mix_LoadMUS(file.c_str())});
  // A failed load gives a null stream, which Mix_PlayMusic refuses, so this one test reports both
  // failures.
  if (Mix_PlayMusic(music_->stream, ForEver) != 0) throw Error("{}: {}", file.string(), Mix_GetError());
}

void AudioDevice::AdjustMusic(float volume, bool paused) {
  Mix_VolumeMusic(MixerVolume(volume));
  if (paused) {
    Mix_PauseMusic();
  } else {
    Mix_ResumeMusic();
  }
}

}  // namespace engine
