/*
 * Decides and books the spins of the race's wheel, with no part in how they look. The constructor
 * fixes the rows for the race's kind, and a slot is an index into that list from then on. Spin
 * draws, charges, grants and saves in one go, so the prize is the player's before the disc turns.
 * Points also raise the race score and may pay a stage; both are gathered here until the screen
 * closes.
 */
#include "live/wheels/WeekendLottery.h"

#include "core/Util.h"
#include "data/tables/GameTable.h"
#include "data/tables/RewardTables.h"
#include "live/race/RaceRules.h"
#include "live/race/RaceStage.h"
#include "live/race/WeekendActivityData.h"
#include "live/wheels/WheelRules.h"
#include "play/PlayRules.h"
#include "play/settlement/SettlementModule.h"
#include "track/AdEvents.h"
#include "track/LiveEvents.h"
#include "track/RaceEvents.h"

namespace {

// Counts from 0, so this is the sixth row of the filtered list.
constexpr int FirstSpinSlot = 5;
// The stage lookup takes the score before the spin held within the scores a race can reach.
constexpr int HighestScore = 9999;

// Its caller does not wait for it: a failed upload is only logged, and the score already added
// locally stays.
Task<> UploadScore() {
  const bool isUploaded = co_await SettlementModule::UpdateScore();
  Log::Info("上传分数状态{}", TrueOrFalse(isUploaded));
}

}  // namespace

WeekendLottery::WeekendLottery() {
  // A badge race drops the combo rows, and any other kind drops the badge rows, so one kind of
  // points is left on the wheel.
  const Prize excluded =
      WeekendActivityData::Get().Type == WeekendActivityType::Badge ? ComboPoints : BadgePoints;
  AllShowLotteryList = GetTable<WeekendLotteryTable>().Where(
      [excluded](const WeekendLotteryElement& row) { return row.RewardType != excluded; });
}

WeekendTicketSpinBtnType WeekendLottery::CheckSpinBtnType() {
  const WeekendActivityData& race = WeekendActivityData::Get();
  // Tickets go first; videos are offered only once none is left, and up to the daily limit.
  if (race.TicketNum > 0) return WeekendTicketSpinBtnType::ShowTicket;
  return race.WatchVideoNum < Race::VideoSpinsPerDay ? WeekendTicketSpinBtnType::ShowWatchVideo
                                                     : WeekendTicketSpinBtnType::Close;
}

std::string WeekendLottery::PictureOf(const WeekendLotteryElement& row) {
  if (row.RewardType == BadgePoints) return "Wheeldahuizhang";
  return row.RewardType == ComboPoints ? "WheelCommbo" : row.PicId;
}

// Any payment but a video costs a ticket, so the caller must turn Close away beforehand.
int WeekendLottery::Spin(WeekendTicketSpinBtnType payment) {
  // The draw reads FirstOpenSpin, so it has to come before the flag is cleared.
  const int slot = RandomIndexFunc();
  const bool isForVideo = payment == WeekendTicketSpinBtnType::ShowWatchVideo;
  WeekendActivityData& race = WeekendActivityData::Get();
  race.FirstOpenSpin = false;
  if (isForVideo) {
    ++race.WatchVideoNum;
    ++race.AllWatchVideoNum;
  } else {
    race.UseTicket(1);
  }
  AddData(*AllShowLotteryList.at(slot), isForVideo);
  // Saved after AddData, so that the charge and the points won are stored together.
  race.Save();
  return slot;
}

int WeekendLottery::RandomIndexFunc() const {
  if (WeekendActivityData::Get().FirstOpenSpin) return FirstSpinSlot;
  std::vector<int> weights;
  for (const WeekendLotteryElement* row : AllShowLotteryList) weights.push_back(WheelRules::WeightOf(*row));
  return WheelRules::Draw(weights).value();
}

void WeekendLottery::AddData(const WeekendLotteryElement& row, bool isForVideo) {
  // A row has a single type, so at most one of these amounts is above zero.
  const auto amountOf = [&row](Prize prize) { return row.RewardType == prize ? row.RewardNum : 0; };
  const int cash = amountOf(Coins), hints = amountOf(Hints), superHints = amountOf(SuperHints);
  // The counters learn of the coins when they are collected.
  if (cash > 0) PlayerData::Get().AddCash(cash, /*refreshall=*/false);
  if (hints > 0) PlayerData::Get().AddHint(hints, /*refreshall=*/true);
  if (superHints > 0) PlayerData::Get().AddSuperHint(superHints, /*refreshall=*/true);
  if (const int points = amountOf(BadgePoints) + amountOf(ComboPoints); points > 0) {
    // Raised before the stage check below, which subtracts the points again to find the earlier
    // score.
    WeekendActivityData::Get().Score += points;
    GetALLRaceNum += points;
    UploadScore().Detach();
    AddScoreCheckCanGetReward(points);
  }

  if (isForVideo) {
    RewardedAdRewardTrackEvent{.From = RewardedAdFrom::WeekendLuckySpin,
                               .RewardCash = cash,
                               .HintNum = hints,
                               .SuperHintNum = superHints}
        .Trigger();
  }
  WeekendActivitySpinRewardTrackEvent{.RewardCash = cash, .HintNum = hints, .SuperHintNum = superHints}
      .Trigger();
}

// At most one stage a spin: the first beyond the score before it.
void WeekendLottery::AddScoreCheckCanGetReward(int points) {
  const WeekendActivityData& race = WeekendActivityData::Get();
  // With a score of 120 after winning 20, the lookup starts from 100.
  const int before = std::clamp(race.Score - points, 0, HighestScore);
  int index = 0;
  const auto* stage =
      GameLogic::GetRewardElementsByType(static_cast<int>(race.Type), before, index, /*ismid=*/false);
  // Only stages whose payment went through are listed, since the screen replays the coins of this
  // list.
  if (stage && GameLogic::PayRaceStage(*stage, index)) CanShowGetRewardlist.push_back(stage);
}
