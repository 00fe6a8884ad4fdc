#pragma once

#include <string>
#include <string_view>

#include "engine/base/Signal.h"

// A sound's name stands for the resource <name>.wav; a missing or malformed one throws.
// Until a device is open, and where there is none, everything works in silence.
namespace engine::Audio {

// The channel that plays an effect, which a later effect may take over.
struct Voice {
  int channel = -1;
  const void* sound = nullptr;
};

bool Exists(std::string_view name);
// In seconds.
float Length(std::string_view name);

// Effects overlap. The answer stops this one alone; it is empty with no sound device.
Voice PlayEffect(std::string_view name, float volume = 1);
void StopEffect(const Voice& voice);
void StopEffects();

// Loops, from its beginning, in place of the music before.
void PlayMusic(std::string_view name);
void StopMusic();
// Empty when there is none.
const std::string& MusicName();
void SetMusicPaused(bool paused);
bool IsMusicPaused();
// Muted music runs on unheard.
void SetMusicMuted(bool muted);
bool IsMusicMuted();
void SetMusicVolume(float volume);

// Raised with the name of each effect, device or none.
Signal<std::string_view>& EffectPlayed();

// For the host. Opening can take long, so it happens on another thread; Update takes the device into use.
void OpenDevice();
void Update();
void SetSuspended(bool suspended);
void CloseDevice();

}  // namespace engine::Audio
