#pragma once

#include "data/save/Storage.h"

// The daily challenge's progress. Keys are "yyyyMMdd". Each operation that changes it saves it.
class DCData : public MainRecord<DCData> {
 public:
  static constexpr int NotStarted = -1;
  static constexpr int MaxStars = 3;

  int Version = 2;
  OrderedMap<std::string, bool> Date2IsFinished;  // Of the first version; emptied at load.
  OrderedMap<std::string, int> Date2StartCount;   // Stars. A date's place in it picks the date's puzzles.
  OrderedMap<std::string, bool> Date2Buy;
  bool IsNewFeatureShowed = false;
  std::string LastPlayDate;
  std::vector<std::string> ClaimedMonthIdx;  // Such as "202403_1".
  MEMBERS(DCData, Version, Date2IsFinished, Date2StartCount, Date2Buy, IsNewFeatureShowed, LastPlayDate,
          ClaimedMonthIdx);

  void AfterLoad() override;

  // From 1; a date not yet started gets the next free place.
  int GetIndexByTime(const std::string& dateKey) const;
  // The date's stars, or NotStarted.
  int CheckProgress(DateTime date) const;
  void SetChallengeStar(DateTime date, int stars) { SetChallengeOver(date.DateKey(), stars); }
  void SetChallengeOver(const std::string& dateKey, int stars);

  void SetBuyChallenge(DateTime date);
  bool CheckISPay(DateTime date) const;

  // The month's days with at least one star.
  int GetThisMonthOverCount(DateTime monthStart) const;
  bool CheckGiftIsGet(const std::string& key) const;
  void AddGiftIsGet(const std::string& key);
};
