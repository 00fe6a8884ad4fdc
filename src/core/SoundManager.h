#pragma once

#include "core/DOTimer.h"

// The older sound player, which nothing uses: AudioMng took its place. A missing clip plays nothing.
class SoundManager : public Component {
 public:
  static SoundManager& Instance();

  void InitSoundManager(const Action& complete);
  void LoadAudioClip(const std::vector<std::string>& music, const std::vector<std::string>& effects,
                     const Action& complete);
  Task<> InitSoundResource();

  void PlayBGSound(const std::string& name);
  void SetBGSound(float volume) { Audio::SetMusicVolume(volume); }
  void BGStop() { Audio::StopMusic(); }
  void Pause() { Audio::SetMusicPaused(true); }
  void UnPause() { Audio::SetMusicPaused(false); }

  void SetSkillSound(bool canPlay) { UISoundCanPlay = canPlay; }
  void PlayUISound(const std::string& name, bool loop = false, Action complete = {});
  // At most three of one name overlap.
  void PlaySkillSound(const std::string& name);
  void PlayClickBtnSound() { PlayUISound("sound_hit"); }
  // Silences the latest effect of that name; its timer still runs out, with the completion of its name.
  void KillUIsoundByName(const std::string& name);
  // Stops this player's effects, and no other player's.
  void DeleteAllSceneaudio();
  void SoundPause() {}

 private:
  struct Playing {
    std::string name;
    Ref<DOTimer> timer;
    Audio::Voice source;
  };

  void Load(const std::string& folder, const std::string& name);
  void Play(const std::string& name, bool loop);

  bool UISoundCanPlay = false;
  // The resource of each name.
  std::map<std::string, std::string> AuduiClips;
  std::map<std::string, Ref<DOTimer>> Overlap;
  std::vector<Playing> AllSoundSkillDictionary;
  std::map<std::string, Action> thisComplete;
};
