#pragma once

#include "core/Prelude.h"

struct ProgressRewardElement;
struct WeekendLotteryElement;

// How the next spin is paid.
enum class WeekendTicketSpinBtnType { Close, ShowTicket, ShowWatchVideo };

// The rules of one visit to the race's wheel.
class WeekendLottery {
 public:
  enum Prize { Coins = 1, Hints, SuperHints, BadgePoints, ComboPoints };

  // Takes the table's rows, less the points of the other kind of race.
  WeekendLottery();

  static WeekendTicketSpinBtnType CheckSpinBtnType();
  static std::string PictureOf(const WeekendLotteryElement& row);

  // Counts the ticket or the video, draws a slot, and grants and saves its prize. Answers the slot.
  int Spin(WeekendTicketSpinBtnType payment);

  std::vector<const WeekendLotteryElement*> AllShowLotteryList;
  // The points won and the stages reached, for the race screen to replay.
  int GetALLRaceNum = 0;
  std::vector<const ProgressRewardElement*> CanShowGetRewardlist;

 private:
  int RandomIndexFunc() const;
  void AddData(const WeekendLotteryElement& row, bool isForVideo);
  void AddScoreCheckCanGetReward(int points);
};
