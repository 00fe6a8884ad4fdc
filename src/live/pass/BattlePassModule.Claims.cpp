/*
 * Takes a claim from the tap to the end of its show. The logic grants and saves the reward first,
 * and the rest is display: a single reward gets a flight, a card or a pop-up by its type, and any
 * other number gets the chest. The callback `over` travels down this chain and, at its end, lays
 * the screen out again, frees the row and settles the coin counter. That counter starts from
 * OldCash, which must be taken before the grant.
 */
#include "live/pass/BattlePassModule.h"

#include "data/tables/PassTables.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassGetRewardUIModule.h"
#include "live/pass/BattlePassLogic.h"
#include "live/race/MedalBoxGetModule.h"
#include "play/BattleData.h"
#include "progression/cards/CardData.h"
#include "progression/cards/GetCardUIModule.h"
#include "ui/TopCanvasManager.h"

namespace {

constexpr float FlightSeconds = 0.5f;
constexpr float SliderSeconds = 0.5f;
constexpr float PauseBeforeReopening = 0.1f;

int BoxIndexOf(const PassTrack& track) {
  static const std::map<std::string, int> Boxes{{"Bpbox1", 1}, {"Bpbox2", 2}, {"Bpbox3", 3}};
  return Boxes.contains(track.icon) ? Boxes.at(track.icon) : 0;
}

void ShowInPopup(const std::vector<ItemData>& items, Action over) {
  const auto popup = GetModule<BattlePassGetRewardUIModule>();
  popup->StartModule();
  popup->Init(items);
  popup->SetAction(std::move(over));
}

}  // namespace

void BattlePassModule::GetRewardByType(const BattlePassElement& row, PassSide side, const NodeRef& icon) {
  const Ref<BattleItemCtrl> item = GetBattleItemCtrlByLevel(row.PassLevel);
  // Clearing the row's own flag before the grant turns away a second tap while the first is still
  // being shown. Other rows stay open to claims, so several can run at once.
  if (!std::exchange(item->IsCanCtrl, false)) return;

  // Has to come before the claim changes the balance: with 500 shown and a claim of 100 coins,
  // OldCash keeps 500 as the start of the count, and SettleCash later moves it to 600.
  BattleData::Instance().OldCash = ShownCash();
  GetReward(row, side, icon, [this, item] {
    BattlePassLogic::Instance().InitDoubleTimer();
    Init();
    CheckCanPlayOpenLockAni();
    item->IsCanCtrl = true;
    SettleCash();
  });
}

void BattlePassModule::OpenChest() {
  BattleData::Instance().OldCash = ShownCash();
  // The grant happens while the arguments are evaluated, so Init, below, already finds the chest
  // paid for.
  ShowInPopup(BattlePassLogic::Instance().OpenChest(), [this] { SettleCash(); });
  Init();
}

// A balance of 1000 with 50 held back shows as 950.
int BattlePassModule::ShownCash() const { return PlayerData::Get().Cash - unshownCash_; }

// From the balance itself: claims can overlap, so adding to OldCash could drift.
void BattlePassModule::SettleCash() {
  // A later claim's pop-up has yet to count its coins up from OldCash, and settles as it closes.
  if (GetModule<MedalBoxGetModule>()->IsOpen() || GetModule<BattlePassGetRewardUIModule>()->IsOpen()) return;
  BattleData::Instance().OldCash = ShownCash();
  GameEventManager::cashChangeAction.Invoke(ShownCash());
}

void BattlePassModule::GetReward(const BattlePassElement& row, PassSide side, const NodeRef& icon,
                                 Action over) {
  // PlaySliderAni and ReopenForProgress read the record as it stands after this, so the claim
  // cannot move behind the show.
  BattlePassLogic::Instance().Claim(row, side);
  const PassTrack track = PassTrack::Of(row, side);
  if (track.entries.size() == 1) return PresentSingle(track, icon, std::move(over));
  const auto chest = GetModule<MedalBoxGetModule>();
  chest->StartModule();
  chest->Init(MedalBoxGetModule::PlainChest, BattlePassLogic::GetRewardList(track), BoxIndexOf(track));
  chest->SetAction(std::move(over));
}

void BattlePassModule::PresentSingle(const PassTrack& track, const NodeRef& icon, Action over) {
  const int amount = track.entries.front().amount;
  switch (track.entries.front().type) {
    case PassReward::Coins:
      return TopCanvasManager::Instance().PlayCoinFly(icon, View->GoldCashImage, View->ShowNowCashText,
                                                      amount, over);
    case PassReward::Card:
      GetModule<GetCardUIModule>()->StartModule();
      return GetModule<GetCardUIModule>()->Init({{amount, true}}, over, /*AutoGet=*/false,
                                                CardSource::CalendarOrPass);
    case PassReward::Points:
      return FlyEffect(icon, View->LevelBadgeImage, [=, this] { PlaySliderAni(amount, over); });
    case PassReward::DoublePoints:
    case PassReward::QuadruplePoints:
      return FlyEffect(icon, View->LevelBadgeImage, [=, this] {
        // First, as laying the screen out hides the effect.
        over();
        View->BadgeEndEffect->SetActive(true);
      });
    default: {
      const auto popup = GetModule<BattlePassGetRewardUIModule>();
      popup->StartModule();
      popup->BPInit(track);
      return popup->SetAction(std::move(over));
    }
  }
}

void BattlePassModule::FlyEffect(const NodeRef& start, const NodeRef& end, Action over) {
  // A copy, as flights may overlap; it is destroyed before `over` runs.
  const Ref<Node> effect = View->OpenLockEffect->Clone(View);
  effect->SetWorldPosition(start->WorldPosition());
  effect->SetActive(true);
  Tweens::WorldMove(effect, end->WorldPosition(), FlightSeconds)
      ->OnComplete([effect, over = std::move(over)] {
        effect->Destroy();
        over();
      });
}

// The record counts the points inside the current stage, so a completed one has to be added back.
void BattlePassModule::PlaySliderAni(int gained, Action over) {
  const BattlePassLogic& pass = BattlePassLogic::Instance();
  const BattlePassData& data = BattlePassData::Get();
  const bool hasCrossed = !pass.CheckBPProgressIsOver() && data.NowLevel != data.OldLevel;
  const int before = hasCrossed ? pass.TargetOf(data.OldLevel) : 0;
  const int target = pass.TargetOf(data.NowLevel);

  // Say a stage of 20 points holds 15 and gains 10, which leaves 5 in the record. The value runs
  // from -5 to 5: below zero it shows as 15 to 20 of 20, then as 0 to 5 of the next target. The
  // clamp at 0 covers a gain that crossed several stages, or one that ended the last stage.
  Tweens::Value(this, data.GetBadgeNum - gained, data.GetBadgeNum, SliderSeconds, [=, this](float points) {
    const bool isInOldStage = hasCrossed && points < 0;
    ShowPoints(std::max(isInOldStage ? before + points : points, 0.f), isInOldStage ? before : target);
  })->OnComplete([=, this] { ReopenForProgress(over); });
}

void BattlePassModule::ReopenForProgress(Action over) {
  const BattlePassLogic& pass = BattlePassLogic::Instance();
  const BattlePassData& data = BattlePassData::Get();
  const bool isOver = pass.CheckBPProgressIsOver();
  // Nothing new to show: the points fall short of a chest or, before the track's end, no stage
  // awaits unlocking.
  if (isOver ? data.GetBadgeNum < pass.ChestPrice() : data.NowLevel == data.OldLevel) return over();

  DOTimer::Delay(this, "waitsliderover", PauseBeforeReopening, [=, this] {
    // Asked after the pause, since another claim's pop-up may have opened during it.
    if (!IsInFront()) return over();
    StartModule(isOver ? AtChest : AtStages);
    SetAction(over);
  });
}
