/*
 * Plays background music, interface sounds and skill sounds from clips looked up by name. Load
 * records the path of a name, and Play starts the effect together with a timer as long as the
 * clip. That timer decides what follows: it starts a looping effect again, or runs the stored
 * completion and drops the entry. AllSoundSkillDictionary ties name, timer and voice together, so
 * that the stopping methods can reach an effect.
 */
#include "core/SoundManager.h"

#include "core/SceneSingleton.h"

namespace {

constexpr char MusicFolder[] = "Audio/Music/";
constexpr char EffectFolder[] = "Audio/effect/";
constexpr char SkillFolder[] = "Audio/SkillSounds/";

}  // namespace

SoundManager& SoundManager::Instance() {
  return SceneSingleton<SoundManager>("SoundManager", Lifetime::AcrossReloads);
}

void SoundManager::InitSoundManager(const Action& complete) {
  LoadAudioClip(
      {"ui", "ui2"},
      {"answer_fail", "coin",       "coin_fly",       "hint",         "letter",       "level_clear",
       "level_start", "ui_close",   "ui_open",        "word_amazing", "word_awesome", "word_excellent",
       "word_good",   "word_great", "box_open",       "wood_crash",   "dc_star",      "dc_cal_star",
       "recharge",    "peng",       "dingyuechuxian", "huojian"},
      complete);
}

void SoundManager::LoadAudioClip(const std::vector<std::string>& music,
                                 const std::vector<std::string>& effects, const Action& complete) {
  // Forgets the paths that the play methods have added as well; they add theirs again when next
  // called.
  AuduiClips.clear();
  for (const std::string& name : music) Load(MusicFolder, name);
  for (const std::string& name : effects) Load(EffectFolder, name);
  // Runs before this method returns, as the steps above only record paths.
  if (complete) complete();
}

Task<> SoundManager::InitSoundResource() {
  InitSoundManager(nullptr);
  co_return;
}

void SoundManager::Load(const std::string& folder, const std::string& name) {
  // emplace keeps an existing entry, so a name stays with the folder it was first loaded from,
  // even when another play method asks for it later.
  AuduiClips.emplace(name, folder + name);
}

void SoundManager::PlayBGSound(const std::string& name) {
  Load(MusicFolder, name);
  const std::string& clip = AuduiClips[name];
  // Asking for the track that is already on leaves it running instead of starting it over.
  if (Audio::MusicName() != clip && Audio::Exists(clip)) Audio::PlayMusic(clip);
}

void SoundManager::PlayUISound(const std::string& name, bool loop, Action complete) {
  // Off until SetSkillSound(true). Despite that method's name, the switch governs this method and
  // not PlaySkillSound.
  if (!UISoundCanPlay) return;
  // One completion is held for each name: while one is waiting, a later one is dropped.
  if (complete && !thisComplete[name]) thisComplete[name] = std::move(complete);
  Load(EffectFolder, name);
  Play(name, loop);
}

void SoundManager::PlaySkillSound(const std::string& name) {
  constexpr int MostAtOnce = 3;
  const auto isThis = [&](const Playing& effect) { return effect.name == name; };
  // Counts the entries still playing under this name, so a fourth is refused while three run and
  // Overlap holds a timer for it.
  if (Overlap[name] && std::ranges::count_if(AllSoundSkillDictionary, isThis) >= MostAtOnce) return;
  Load(SkillFolder, name);
  Play(name, /*loop=*/false);
}

void SoundManager::Play(const std::string& name, bool loop) {
  const std::string clip = AuduiClips[name];
  if (!Audio::Exists(clip)) return;

  const Ref<DOTimer> timer = DOTimer::createTimer(this, name);
  const auto onEnd = [=, this] {
    // Looked up by timer, since several entries may share a name. There is no entry once
    // KillUIsoundByName has removed it, and then a looping effect falls silent although its timer
    // goes on.
    const auto entry = std::ranges::find(AllSoundSkillDictionary, timer, &Playing::timer);
    if (loop) {
      // Each round is a new voice; it is stored so that a later stop reaches the one now sounding.
      if (entry != AllSoundSkillDictionary.end()) entry->source = Audio::PlayEffect(clip);
      return;
    }
    RunOnce(thisComplete[name]);
    if (entry != AllSoundSkillDictionary.end()) AllSoundSkillDictionary.erase(entry);
  };
  timer->startTiming(Audio::Length(clip), onEnd, {.isRepeate = loop});
  AllSoundSkillDictionary.push_back({name, timer, Audio::PlayEffect(clip)});
  if (!Overlap[name]) Overlap[name] = DOTimer::Delay(this, name, 1, nullptr);
}

void SoundManager::KillUIsoundByName(const std::string& name) {
  const auto last = std::ranges::find(AllSoundSkillDictionary | std::views::reverse, name, &Playing::name);
  if (last == AllSoundSkillDictionary.rend()) return Log::Error("找不到这个音效无法删除");
  Audio::StopEffect(last->source);
  // A reverse iterator's base() lies one place further on, so next() comes first: for the entry at
  // index 2, last.base() is index 3 and next(last).base() is index 2.
  AllSoundSkillDictionary.erase(std::next(last).base());
}

void SoundManager::DeleteAllSceneaudio() {
  // The member is emptied before the loop, which walks the old entries on its own and isn't
  // disturbed by changes to the member.
  for (const Playing& effect : std::exchange(AllSoundSkillDictionary, {})) {
    DOTimer::Cancel(effect.timer);
    Audio::StopEffect(effect.source);
  }
}
