#pragma once

#include "live/pass/BattleItemCtrl.h"
#include "live/pass/BattlePassView.h"
#include "ui/ScreenModule.h"

class PassChestRow;
enum class GuideKind;

// The season's stages with their rewards. It presents claims, and unlocks the stages newly paid for.
class BattlePassModule : public ScreenModule<BattlePassView> {
 public:
  // As the parameter.
  enum Opening { AtStages, AtChest };

  BattlePassModule()
      : ScreenModule("UI/BattlePass", {.openClip = "paihangbangtanchudonghua",
                                       .closeClip = "paihangbangtanchudonghuaguanbi",
                                       .playsOpenSound = false}) {}

  void StartModule(int param = AtStages, std::any data = {}) override;
  void UpdateModule() override;
  // Adds to the actions already set, as a claim can reopen the screen under its opener. The latest runs
  // first.
  void SetAction(Action action);
  // Lays the screen out from the record.
  void Init();

  // `icon` is where the reward flies from.
  void GetRewardByType(const BattlePassElement& row, PassSide side, const NodeRef& icon);
  void OpenChest();
  void CloseAllShowDesc();

  std::vector<Ref<BattleItemCtrl>> itemlist;
  Ref<BattleItemCtrl> NowShowDesc;

 private:
  void OnOpen() override;
  bool IsInView() const { return IsOpen() && !IsClosing(); }
  // No pop-up, such as that of another claim, lies over it.
  bool IsInFront() const;

  void InitRows();
  void InitSlider();
  void InitGoldenTicketType();
  void InitShowTime();
  void InitDoubleTime();
  void AddLisner();
  void UpdateBattlePassLasttime(const std::string& text) { View->ShowRaceLasttime->SetText(text); }
  void BattlePassOver() { View->ShowRaceLasttime->SetText("Result"); }
  void UpdateBPDoubleLasttime(const std::string& text) { View->DoubleLasttime->SetText(text); }
  // An x2 may go on after an x4.
  void BPDoubleOver() { InitDoubleTime(); }
  void ShowPoints(float points, int target);
  void PlayDoublePanelAni();
  void ScrollTo(int position);
  Ref<BattleItemCtrl> GetBattleItemCtrlByLevel(int level) const;

  // Grants the reward, then shows it.
  void GetReward(const BattlePassElement& row, PassSide side, const NodeRef& icon, Action over);
  void PresentSingle(const PassTrack& track, const NodeRef& icon, Action over);
  void PlaySliderAni(int gained, Action over);
  void ReopenForProgress(Action over);
  void FlyEffect(const NodeRef& start, const NodeRef& end, Action over);
  int ShownCash() const;
  void SettleCash();

  void CheckCanPlayOpenLockAni();
  void PlayOpenLockAni(int level);
  // `first` is the lowest level being unlocked.
  void LockNextStage(int first);
  void EndUnlocking(int first);
  Task<> OfferTicketGuide();
  void StartGuide(GuideKind kind, Action over = {});

  Ref<PassChestRow> chestRow_;
  // False during the unlock animation.
  bool IsCanCtrl = true;
  // A chapter's reward that level end, underneath, has yet to count up.
  int unshownCash_ = 0;
};
