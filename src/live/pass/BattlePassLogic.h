#pragma once

#include "core/CountDown.h"
#include "live/pass/PassTrack.h"
#include "live/race/ItemData.h"
#include "play/Logic.h"

struct BattlePassRewardTrackEvent;
struct PassChestElement;

// Running, over but with rewards still to collect, the pause after that, and ready for the next season.
enum class BattlePassType { CdTime, Opening, ShowResult, CanOpen };

// The rules of the battle pass's seasons. A row's PassLevel is one above the stage number shown.
class BattlePassLogic : public Logic<BattlePassLogic> {
 public:
  void Init() {}

  // ---- Seasons ----
  BattlePassType CheckBattlePassType() const;
  void CheckBattlePassCanOpen();
  // These two also open a season that is due, and start the count-downs.
  bool CheckBattlePassStartGuideCanShow();
  bool CheckBattlePassOverGuideCanShow();
  bool CheckGoldenTicketBuyCanShow() const;
  int GetGoldenTicketBuyLevel() const;
  int SecondsLeft() const;
  std::string SeasonName() const;
  // "BattlePassCommon/" and the name, followed by the season's number.
  Sprite SeasonArt(std::string_view name) const;

  // ---- Stages ----
  std::vector<const BattlePassElement*> GetNowShowBattlePassElements() const;
  // Null when the season has no such row.
  const BattlePassElement* GetElementInLevel(int level) const;
  // The points that unlock that row; beyond the last, the price of a chest.
  int TargetOf(int level) const;
  // The number shown on the last row that is paid for.
  int StageReached() const;
  bool CheckBPProgressIsOver() const;
  bool CheckItemisOpenLockByID(const BattlePassElement& row) const;
  bool CheckFreeItemIsGetByID(const BattlePassElement& row) const;
  bool CheckGoldenItemIsGetByID(const BattlePassElement& row) const;
  bool IsClaimed(const BattlePassElement& row, PassSide side) const;
  // Unlocked, and on the golden side bought; claimed or not.
  bool IsWithinReach(const BattlePassElement& row, PassSide side) const;
  bool CanClaim(const BattlePassElement& row, PassSide side) const;
  bool CheckCanShowGetReward() const;
  // Spends the points on as many stages as they pay for.
  void UpNowLevel();
  // The golden track's total of a reward, over the rows below that level.
  int GetAllValueByType(PassReward type, int belowLevel = std::numeric_limits<int>::max()) const;
  // Marks, grants, saves and reports; the show is the caller's.
  void Claim(const BattlePassElement& row, PassSide side);
  static std::vector<ItemData> GetRewardList(const PassTrack& track);

  // ---- The chest beyond the last stage ----
  int ChestPrice() const;
  bool IsChestReady() const;
  // Pays for one chest and grants what it holds.
  std::vector<ItemData> OpenChest();

  // ---- Points multipliers ----
  // Goes by the stored end times, so an ended one counts until CheckTimerOver has cleared it.
  int GetBPDoubleNum() const;
  bool CheckBPDoubleCanShow();
  void CheckTimerOver();
  void AddMultipleTime(int Multiple, int minutes, bool notrefresh);

  // ---- Count-downs ----
  void InitBPTimer();
  void InitDoubleTimer();
  // "3 days", "47:59:59", "00:59"
  static std::string GetSceondsToSting(double seconds);
  // "30M", "1.5H"
  static std::string BackToShowTime(int minutes);

 private:
  // A stage's coins fly onto the counters; a chest's show on them at once.
  void Grant(const PassEntry& entry, BattlePassRewardTrackEvent& report, bool refreshesCash);
  std::vector<const PassChestElement*> GetBattlePassRewardListElements() const;
  std::vector<ItemData> GetExtraBoxRewardList() const;
  void GetOnceExtraBoxReward();
  void InitBPDoubleTimer(DateTime endtime);

  CountDown BPLasttimeDoTimer{"BPLasttimeDoTimer", GameEventManager::BPTimeUpdateEvent,
                              GameEventManager::BPTimeOverEvent, GetSceondsToSting};
  CountDown BPDubleLasttimeDoTimer{"BPDubleLasttimeDoTimer", GameEventManager::BPDoubleTimeUpdateEvent,
                                   GameEventManager::BPDoubleOverEvent, GetSceondsToSting};
};
