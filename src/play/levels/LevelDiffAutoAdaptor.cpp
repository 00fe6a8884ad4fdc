/*
 * Moves a stored difficulty up or down one step at a time, judging by the hints a player holds and
 * spends. A level's start records the stock and zeroes its use count, each hint adds to that
 * count, and the level's finish decides on a step. The records live in OtherData, keyed by level,
 * and SetLevelDiff clears them, so each step rests on levels played since the previous one.
 * Replays and other puzzle types leave them alone.
 */
#include "play/levels/LevelDiffAutoAdaptor.h"

#include "analytics/TrackHelper.h"
#include "core/GameConfig.h"
#include "data/net/GameNetwork.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "track/LevelEvents.h"
#include "track/TrackEventMng.h"

namespace {

// As a stored difficulty this makes SetDefaultLevelDiff choose a first value instead of clamping.
constexpr int NeverSet = -1;
// In a window of 5, three levels are enough. The mean is a float, and 3 / 5 as a float lies
// slightly above this double, so the exact share still passes.
constexpr double RequiredShare = 0.6;

const LevelDiffAutoAdaptorConfig& Config() { return GameConfig::LevelDiffAutoAdaptor; }

bool IsPlayingNewestLevel() {
  return TrackHelper::GetRunningPuzzleType() == PuzzleType::Regular && !TrackHelper::IsRegularReplay();
}

// The mean of `measure` over the highest `count` levels; those that are missing count as 0.
template <class Measure>
float MeanOfLast(const std::map<int, float>& levels, int count, Measure measure) {
  float sum = 0;
  auto level = levels.rbegin();
  // The map is sorted by level, so walking it backwards visits the newest levels first.
  for (int i = 0; i < count && level != levels.rend(); ++i, ++level) sum += measure(level->second);
  // Divides by the whole window, not by the entries found: uses of 2 and 1 in a window of 3 give
  // 1. The count must be above zero.
  return sum / static_cast<float>(count);
}

void CountUse(int hints) {
  if (!IsPlayingNewestLevel()) return;
  OtherData& other = OtherData::Get();
  other.Level2UseHintNum[PlayerData::Get().Level] += static_cast<float>(hints);
  other.Save();
}

// The callers join these with &&, so a refused step logs just the first condition that failed.
bool Holds(bool condition, std::string_view name) {
  if (!condition) Log::Info("LevelDiffAutoAdaptor: no step, for want of {}", name);
  return condition;
}

void LogState() {
  const OtherData& other = OtherData::Get();
  Log::Info("LevelDiffAutoAdaptor: LevelDiff:{} Level2HintNum:{} Level2UseHintNum:{}", other.LevelDiff,
            DumpJson(ToJson(other.Level2HintNum)), DumpJson(ToJson(other.Level2UseHintNum)));
}

}  // namespace

void LevelDiffAutoAdaptor::Init() {
  // When closed, nothing is recorded and the stored difficulty is not touched; GetDiffIdx answers
  // with the configured default.
  if (!Config().IsOpen) return;
  SetDefaultLevelDiff();
  RegisterEvents();
}

void LevelDiffAutoAdaptor::SetDefaultLevelDiff() {
  const int stored = GetLevelDiff();
  const int level = PlayerData::Get().Level;
  if (stored == NeverSet) {
    // A player already past the start level with a large stock begins one step above the easiest.
    const bool isSeasoned = level > Config().StartLevel && CalcHinNum() >= Config().UpHintNum;
    return SetLevelDiff(isSeasoned ? MinLevelDiff + 1 : MinLevelDiff, level);
  }
  const int inRange = std::clamp(stored, MinLevelDiff, MaxLevelDiff);
  // A value in range must not pass through SetLevelDiff, which would wipe the records gathered in
  // earlier sessions.
  if (inRange == stored) return LogState();
  SetLevelDiff(inRange, level);
}

void LevelDiffAutoAdaptor::RegisterEvents() {
  using Self = LevelDiffAutoAdaptor;
  TrackEventMng& bus = TrackEventMng::Instance();
  bus.AddEventListener<LevelStartTrackEvent>(this, &Self::OnLevelStart, TrackPriority::Low);
  bus.AddEventListener<LevelFinishTrackEvent>(this, &Self::AdjustLevelDiffIsNeeded, TrackPriority::Low);
  bus.AddEventListener<HintTrackEvent>(this, &Self::OnHint, TrackPriority::Low);
  bus.AddEventListener<SuperHintTrackEvent>(this, &Self::OnSuperHint, TrackPriority::Low);
}

int LevelDiffAutoAdaptor::GetDiffIdx(bool isDC) const {
  const int regular = Config().IsOpen ? GetLevelDiff() : Config().DefaultLevelDiff;
  // With isDC set the answer is MinLevelDiff, whatever is stored or configured.
  const int index = isDC ? MinLevelDiff : regular;
  Log::Info("LevelDiffAutoAdaptor-GetDiffIdx: LevelDiff:{} ##########", index);
  return index;
}

int LevelDiffAutoAdaptor::GetLevelDiff() const { return OtherData::Get().LevelDiff; }

void LevelDiffAutoAdaptor::SetLevelDiff(int levelDiff, int levelAtLevelDiffChange) {
  OtherData& other = OtherData::Get();
  other.LevelDiff = levelDiff;
  // Both maps go together. The next step then has to wait until a full window of levels has been
  // recorded again.
  other.Level2HintNum.clear();
  other.Level2UseHintNum.clear();
  other.Save();

  const Json row{
      {"level", levelAtLevelDiffChange}, {"levelDiff", levelDiff}, {"calcHintNum", ToJson(CalcHinNum())}};
  // Sent detached: the new difficulty is already saved and does not depend on the reply.
  GameNetwork::Save("A_LevelDiffAutoAdaptor", row, /*isAddExtra=*/false).Detach();
  LogState();
}

void LevelDiffAutoAdaptor::OnLevelStart() {
  if (!IsPlayingNewestLevel()) return;
  const int level = PlayerData::Get().Level;
  OtherData& other = OtherData::Get();
  // Assigned, not added, so starting the same level again replaces its stock and use count and
  // still leaves one entry per level.
  other.Level2HintNum[level] = CalcHinNum();
  other.Level2UseHintNum[level] = 0;
  other.Save();
}

void LevelDiffAutoAdaptor::OnHint() { CountUse(1); }

// Counts as the plain hints its price would buy: 250 against 100 gives 2, as the fraction is
// dropped.
void LevelDiffAutoAdaptor::OnSuperHint() {
  // The prices are remote values, so a hint may be free.
  CountUse(GameConfig::SuperHintCash() / std::max(GameConfig::HintCash(), 1));
}

void LevelDiffAutoAdaptor::AdjustLevelDiffIsNeeded() {
  const int finished = PlayerData::Get().Level;
  if (!IsPlayingNewestLevel() || finished <= Config().StartLevel) return;
  // Going up is tried first, and a finish moves the difficulty by one step at most. The new value
  // is reported with the next level's number, the first to be played with it.
  if (CanUpLevelDiff()) {
    SetLevelDiff(GetLevelDiff() + 1, finished + 1);
  } else if (CanDownLevelDiff()) {
    SetLevelDiff(GetLevelDiff() - 1, finished + 1);
  }
}

// All five conditions must hold. The stock now may equal UpHintNum, but a recorded stock has to
// exceed it to count towards the share: with a limit of 10, a stock of 10 passes the first test
// and not the second.
bool LevelDiffAutoAdaptor::CanUpLevelDiff() const {
  const int window = Config().UpCheckLevelNum;
  return Holds(GetLevelDiff() < MaxLevelDiff, "a harder variant") &&
         Holds(CalcLevelNumFromLevelDiffChange() >= window, "enough levels to go up") &&
         Holds(CalcSatisfyHintNumRatio(window, Config().UpHintNum, /*isBigger=*/true) >= RequiredShare,
               "a large usual stock") &&
         Holds(CalcHinNum() >= Config().UpHintNum, "a large stock now") &&
         Holds(CalcHintUseRatio(window) < Config().UpHintUsePerLevel, "sparing use of hints");
}

// Looks at the stock alone; unlike going up, it does not ask how many hints were spent.
bool LevelDiffAutoAdaptor::CanDownLevelDiff() const {
  const int window = Config().DownCheckLevelNum;
  return Holds(GetLevelDiff() > MinLevelDiff, "an easier variant") &&
         Holds(CalcLevelNumFromLevelDiffChange() >= window, "enough levels to go down") &&
         Holds(CalcSatisfyHintNumRatio(window, Config().DownHintNum, /*isBigger=*/false) >= RequiredShare,
               "a small usual stock") &&
         Holds(CalcHinNum() <= Config().DownHintNum, "a small stock now");
}

float LevelDiffAutoAdaptor::CalcHinNum() { return TrackHelper::CalcHinNum(); }

// Each newest level started since the last change has one entry, so the map's size is the number
// of levels, including the one being finished.
int LevelDiffAutoAdaptor::CalcLevelNumFromLevelDiffChange() {
  return static_cast<int>(OtherData::Get().Level2HintNum.size());
}

float LevelDiffAutoAdaptor::CalcSatisfyHintNumRatio(int count, float targetValue, bool isBigger) {
  // Each comparison adds 1 or 0, which makes the mean a share. For stocks of 12, 8, 15, 11 and 9
  // against a target of 10, upwards gives 3 / 5 = 0.6.
  return MeanOfLast(OtherData::Get().Level2HintNum, count,
                    [&](float stock) { return isBigger ? stock > targetValue : stock < targetValue; });
}

float LevelDiffAutoAdaptor::CalcHintUseRatio(int count) {
  // The result is hints per level and may exceed 1: uses of 4, 0 and 2 over 3 levels give 2.
  return MeanOfLast(OtherData::Get().Level2UseHintNum, count, std::identity());
}
