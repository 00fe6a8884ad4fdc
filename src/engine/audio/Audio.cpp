/*
 * Keeps what the game wants to hear apart from the device that plays it. The music's name, volume,
 * pause and mute are stored here whether or not a device is open, and AdjustMusic and RestartMusic
 * pass them on when there is one. OpenDevice starts the opening on another thread; Update, called
 * regularly, takes over the result and starts music that was asked for meanwhile.
 */
#include "engine/audio/Audio.h"

#include <future>

#include <SDL.h>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/system/Resources.h"

namespace engine::Audio {
namespace {

struct Sound {
  Path file;
  float seconds;
};

std::map<std::string, Sound, std::less<>> sounds;
std::future<std::unique_ptr<AudioDevice>> opening;
std::unique_ptr<AudioDevice> device;

std::string musicName;
float musicVolume = 1;
bool isMusicPaused = false;
bool isMusicMuted = false;
bool isSuspended = false;

std::string ResourceOf(std::string_view name) { return fmt::format("{}.wav", name); }

// Loads the samples just to measure them and frees them again. For 16-bit stereo at 44100 Hz, a
// second takes 2 * 2 * 44100 = 176400 bytes, so 352800 bytes last 2 s.
Sound Read(std::string_view name) {
  if (!Exists(name)) throw Error("there is no sound \"{}\"", name);
  const Path file = Resources::Locate(ResourceOf(name));
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 byteCount = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &samples, &byteCount)) {
    throw Error("{}: {}", ResourceOf(name), SDL_GetError());
  }
  SDL_FreeWAV(samples);
  const float bytesPerSecond = SDL_AUDIO_BITSIZE(format.format) / 8.f * format.channels * format.freq;
  return {file, byteCount / bytesPerSecond};
}

// Read throws before anything is stored, so a failed name is tried again next time. References
// into the map stay valid as more sounds are added.
const Sound& Find(std::string_view name) {
  if (const auto found = sounds.find(name); found != sounds.end()) return found->second;
  return sounds.emplace(name, Read(name)).first->second;
}

void AdjustMusic() {
  // Suspension is kept apart from the game's own pause, so that coming back does not resume music
  // the game had paused.
  if (device) device->AdjustMusic(isMusicMuted ? 0 : musicVolume, isMusicPaused || isSuspended);
}

void RestartMusic() {
  if (!device) return;
  // Before, lest muted music be heard for a moment; after, as starting it ends a pause.
  AdjustMusic();
  device->PlayMusic(musicName.empty() ? Path() : Find(musicName).file);
  AdjustMusic();
}

}  // namespace

bool Exists(std::string_view name) { return Resources::Exists(ResourceOf(name)); }
float Length(std::string_view name) { return Find(name).seconds; }

Voice PlayEffect(std::string_view name, float volume) {
  // Looked up before the device is tested, so that a wrong name throws on a silent machine too.
  const Sound& sound = Find(name);
  Voice voice;
  if (device && !isSuspended) voice = device->PlayEffect(sound.file, volume);
  EffectPlayed().Invoke(name);
  return voice;
}

void StopEffect(const Voice& voice) {
  if (device) device->StopEffect(voice);
}

void StopEffects() {
  if (device) device->StopEffects();
}

void PlayMusic(std::string_view name) {
  // Throws on a bad name before any state changes, so the present music plays on.
  Find(name);
  musicName = name;
  isMusicPaused = false;
  RestartMusic();
}

void StopMusic() {
  // With no name, RestartMusic passes an empty path, which stops the device's music.
  musicName.clear();
  RestartMusic();
}

const std::string& MusicName() { return musicName; }

void SetMusicPaused(bool paused) {
  isMusicPaused = paused;
  AdjustMusic();
}

bool IsMusicPaused() { return isMusicPaused; }

void SetMusicMuted(bool muted) {
  isMusicMuted = muted;
  AdjustMusic();
}

bool IsMusicMuted() { return isMusicMuted; }

void SetMusicVolume(float volume) {
  musicVolume = Clamp01(volume);
  AdjustMusic();
}

Signal<std::string_view>& EffectPlayed() {
  static Signal<std::string_view> signal;
  return signal;
}

void OpenDevice() {
  if (!device && !opening.valid()) opening = std::async(std::launch::async, AudioDevice::Open);
}

void Update() {
  // A wait of zero seconds only polls, so the frame is not held up.
  if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // get() leaves `opening` invalid, so this runs once for each opening. The result may be null,
  // and then OpenDevice can try again.
  device = opening.get();
  Guarded(RestartMusic);
}

void SetSuspended(bool suspended) {
  isSuspended = suspended;
  if (suspended) StopEffects();
  AdjustMusic();
}

void CloseDevice() {
  // Waits for an opening still under way, so that its device is closed here too.
  if (opening.valid()) device = opening.get();
  device.reset();
}

}  // namespace engine::Audio
