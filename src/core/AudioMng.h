#pragma once

#include "core/Prelude.h"

// One looping music track, and effects by name.
class AudioMng : public Component {
 public:
  static constexpr float UsualInterval = 0.02f;

  static AudioMng& Instance();

  void Init(std::string newMusicPath, std::string newSoundPath);
  void PlayMusic(const std::string& name);
  void SetMusicMute(bool isMute) { Audio::SetMusicMuted(isMute); }
  void PauseMusic() { Audio::SetMusicPaused(true); }
  void UnPauseMusic() { Audio::SetMusicPaused(false); }

  // A second request for the same name within `exclusiveTime` seconds is dropped.
  void PlaySound(const std::string& name, float exclusiveTime = UsualInterval);
  void SetSoundMute(bool isMute) { isMuteSound = isMute; }

  // Until start-up has applied the saved switch, nothing plays.
  bool isMuteSound = true;

 private:
  void OnDestroyed() override;

  std::string musicPath, soundPath;
  std::string playingMusic;
  std::map<std::string, double> soundName2NextPlayTime;
};

inline void PlaySound(const std::string& name) { AudioMng::Instance().PlaySound(name); }
