#include "core/AudioMng.h"

#include "core/SceneSingleton.h"

AudioMng& AudioMng::Instance() { return SceneSingleton<AudioMng>("AudioMng", Lifetime::AcrossReloads); }

void AudioMng::Init(std::string newMusicPath, std::string newSoundPath) {
  musicPath = std::move(newMusicPath);
  soundPath = std::move(newSoundPath);
}

void AudioMng::PlayMusic(const std::string& name) {
  if (std::exchange(playingMusic, name) != name) Guarded([&] { Audio::PlayMusic(musicPath + name); });
}

// A missing sound is a fault of the build, but no reason to give up what the caller was doing.
void AudioMng::PlaySound(const std::string& name, float exclusiveTime) {
  if (isMuteSound) return;
  // Not the wall clock: setting that back would silence a sound for as long.
  const double now = Clock::Real();
  double& nextPlayTime = soundName2NextPlayTime[name];
  if (nextPlayTime > now) return;
  nextPlayTime = now + exclusiveTime;
  Guarded([&] { Audio::PlayEffect(soundPath + name); });
}

void AudioMng::OnDestroyed() {
  Audio::StopMusic();
  Audio::SetMusicPaused(false);
}
