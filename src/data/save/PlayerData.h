#pragma once

#include "data/save/Storage.h"

// A level against the player's progress.
enum class LevelStanding { None, Passed, Current, Ahead };

enum class CashRewardKind { DailyBonus, Chapter };

// The player's ids, level, balances and purchase flags.
class PlayerData : public MainRecord<PlayerData> {
 public:
  int Version = 1;
  int Level = 1;  // The next level to play.
  int Cash = 0;
  int HintNum = 2;
  int SuperHintNum = 2;
  DateTime FirstAccessTime;  // Unset marks a first open.
  std::string SubscriptionName;
  DateTime PopAllowTrackingTime;
  bool HasPopTracking = false;
  bool HasSetTracking = false;
  bool HasGotTrackingReward = false;
  // The store's transactions whose goods this save holds: the store hands one over again if the game dies
  // before it is finished, and a save loaded from the cloud takes its own list along.
  std::vector<std::string> GrantedTransactions;
  MEMBERS(PlayerData, Version, Level, Cash, HintNum, SuperHintNum, FirstAccessTime, SubscriptionName,
          PopAllowTrackingTime, HasPopTracking, HasSetTracking, HasGotTrackingReward, GrantedTransactions);
  static std::vector<JsonProperty<PlayerData>> Properties();

  // The player's identity and the device's. Each is made, and saved, when it is first read.
  const std::string& Id() const;
  const std::string& UserId() const;

  bool IsMembership() const { return !SubscriptionName.empty(); }
  bool IsRated() const { return _isRated; }
  bool IsBought() const { return _isBought; }
  // By purchase, or for the season by the battle pass.
  bool IsRemoveAd() const;

  // These report a change as an event; the caller saves.
  void SetIsRated(bool isRated);
  void SetIsBought(bool isBought);
  void SetIsRemoveAd(bool isRemoveAd);

  // These save and report the change. The caller checks the balance before spending.
  void AddCash(int n, bool refreshall);
  void SubCash(int n);
  void AddHint(int n, bool refreshall);
  void SubHint(int n);
  void AddSuperHint(int n, bool refreshall);
  void SubSuperHint(int n);

  // The coins of a reward, varied at random and damped for a player who holds many.
  static int GetReword(int reword, CashRewardKind type);
  static LevelStanding CheckThisLevelType(int level);

 private:
  bool HasBoughtRemoveAd() const { return _isRemoveAd; }
  bool ChangeFlag(bool& flag, bool value);
  void ChangeBalance(int& balance, int change);

  mutable std::string userId_;
  mutable std::string id_;
  bool _isRated = false;
  bool _isBought = false;
  bool _isRemoveAd = false;
};
