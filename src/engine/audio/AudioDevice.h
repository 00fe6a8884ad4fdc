#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/system/Files.h"

struct Mix_Chunk;

namespace engine {

// The open sound device.
class AudioDevice {
 public:
  // Null when the machine has none.
  static std::unique_ptr<AudioDevice> Open();
  AudioDevice(const AudioDevice&) = delete;
  ~AudioDevice();

  using Voice = Audio::Voice;

  Voice PlayEffect(const Path& file, float volume);
  // Only while it still plays that sound.
  void StopEffect(const Voice& voice);
  void StopEffects();
  // An empty path stops it.
  void PlayMusic(const Path& file);
  void AdjustMusic(float volume, bool paused);

 private:
  struct Music;

  AudioDevice();

  std::map<Path, std::shared_ptr<Mix_Chunk>> effects_;
  std::unique_ptr<Music> music_;
};

}  // namespace engine
