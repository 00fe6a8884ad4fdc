/*
 * Measures time, hints, coins and wrong words for the level in play and stores them by level,
 * except for a regular replay. A start event clears or reloads the counters, later events add to
 * them, and a finish, a quit or a move to the background books the elapsed time and saves. The
 * listeners run at High priority, so that those of lower priority can read figures that are
 * already up to date.
 */
#include "play/levels/LevelStatLogic.h"

#include "analytics/TrackHelper.h"
#include "core/Util.h"
#include "track/AppEvents.h"
#include "track/LevelEvents.h"
#include "track/TrackEventMng.h"

void LevelStatLogic::Init() {
  TrackEventMng& bus = TrackEventMng::Instance();
  constexpr TrackPriority High = TrackPriority::High;
  const auto gainCash = [this](const auto& reward) { curLevelStatInfo_.GainCash += reward.RewardCash; };

  bus.AddEventListener<LevelStartTrackEvent>(this, &LevelStatLogic::OnLevelStart, High);
  bus.AddEventListener<LevelFinishTrackEvent>(this, [this] { EndLevel("OnLevelFinish"); }, High);
  bus.AddEventListener<LevelQuitTrackEvent>(this, [this] { EndLevel("OnLevelQuit"); }, High);
  bus.AddEventListener<EnterForegroundTrackEvent>(this, &LevelStatLogic::OnEnterForeground, High);
  bus.AddEventListener<EnterBackgroundTrackEvent>(this, [this] { Interrupt("OnEnterBackground"); }, High);
  bus.AddEventListener<ApplicationQuitTrackEvent>(this, [this] { Interrupt("OnApplicationQuit"); }, High);
  bus.AddEventListener<HintTrackEvent>(this, [this] { ++curLevelStatInfo_.HintNum; }, High);
  bus.AddEventListener<SuperHintTrackEvent>(this, [this] { ++curLevelStatInfo_.SuperHintNum; }, High);
  bus.AddEventListener<CoinRewardTrackEvent>(this, gainCash, High);
  bus.AddEventListener<ButterflyRewardTrackEvent>(this, gainCash, High);
  bus.AddEventListener<WrongWordTrackEvent>(this, [this] { ++curLevelStatInfo_.WordWrongNum; }, High);
}

// False just for the replay of a regular level; a puzzle of another type is recorded even when
// played again.
bool LevelStatLogic::IsNeedRecord() {
  return TrackHelper::GetRunningPuzzleType() != PuzzleType::Regular || !TrackHelper::IsRegularReplay();
}

void LevelStatLogic::OnLevelStart() {
  curLevel_ = TrackHelper::GetRunningPuzzleLevel();
  beginTime_ = Util2::GetCurrentMillisecondsInUTC();
  curLevelStatInfo_.Reset();
  // A replay stops here with zeroed counters, so it neither builds on the stored ones nor raises
  // StartTimes.
  if (!IsNeedRecord()) return;

  // A level that was left resumes where it stood, and so do its counters.
  const auto& stored = LevelStatData::Get().Level2StatInfo;
  if (const auto found = stored.find(curLevel_); found != stored.end()) curLevelStatInfo_ = found->second;
  ++curLevelStatInfo_.StartTimes;
  UpdateCurLevelTimeAndSave();
  LogState("OnLevelStart");
}

void LevelStatLogic::UpdateCurLevelTimeAndSave() {
  if (curLevel_ == InvalidLevel) return;
  if (beginTime_) {
    const int64_t now = Util2::GetCurrentMillisecondsInUTC();
    // The exchange starts the next stretch at `now`, so no time is counted twice, and the max
    // turns a clock that was set back into 0. Each stretch is rounded by itself: 2500 ms adds 2
    // seconds, 3500 ms adds 4.
    const int64_t milliseconds = std::max<int64_t>(now - *std::exchange(beginTime_, now), 0);
    // Halves round to the even second.
    curLevelStatInfo_.Time += static_cast<int>(std::nearbyint(static_cast<double>(milliseconds) / 1000));
  }
  if (!IsNeedRecord()) return;
  LevelStatData& data = LevelStatData::Get();
  data.Level2StatInfo[curLevel_] = curLevelStatInfo_;
  data.Save();
}

void LevelStatLogic::EndLevel(std::string_view occasion) {
  // Must come first, because with InvalidLevel the update returns at once. The counters stay
  // readable until the next start.
  UpdateCurLevelTimeAndSave();
  curLevel_ = InvalidLevel;
  LogState(occasion);
}

void LevelStatLogic::Interrupt(std::string_view occasion) {
  if (!IsMeasuring()) return;
  UpdateCurLevelTimeAndSave();
  LogState(occasion);
  // Emptied so that time in the background is not counted; a quit that follows saves again but
  // adds no time.
  beginTime_.reset();
}

void LevelStatLogic::OnEnterForeground() {
  if (!IsMeasuring()) return;
  beginTime_ = Util2::GetCurrentMillisecondsInUTC();
  LogState("OnEnterForeground");
}

bool LevelStatLogic::IsMeasuring() const {
  return curLevel_ != InvalidLevel && curLevel_ == TrackHelper::GetRunningPuzzleLevel();
}

void LevelStatLogic::LogState(std::string_view occasion) const {
  Log::Info("LevelStatLogic:{} curLevel:{} curLevelStatInfo:({}) beginTime:{}", occasion, curLevel_,
            curLevelStatInfo_.ToString(), beginTime_.value_or(0));
}
