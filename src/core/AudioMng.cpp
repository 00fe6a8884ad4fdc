#include "core/AudioMng.h"

#include "core/DateTimeUtil.h"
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
  const int64_t now = DateTimeUtil::GetCurrentMillisecondsInUTC();
  int64_t& nextPlayTime = soundName2NextPlayTime[name];
  if (nextPlayTime > now) return;
  nextPlayTime = now + static_cast<int64_t>(exclusiveTime * 1000);
  Guarded([&] { Audio::PlayEffect(soundPath + name); });
}

void AudioMng::OnDestroyed() {
  Audio::StopMusic();
  Audio::SetMusicPaused(false);
}
