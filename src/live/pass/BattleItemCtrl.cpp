/*
 * Draws one row of the pass and handles taps on its free and its golden reward. Init stores the
 * row and redraws everything from the saved season; it must come first, since drawing and taps
 * read Data. Side gathers the widgets of one side into a PassRewardTile, so the same code serves
 * both. A tap claims through BattlePassModule where that is possible, and may open a bubble on a
 * reward still out of reach.
 */
#include "live/pass/BattleItemCtrl.h"

#include "data/tables/CardTables.h"
#include "data/tables/PassTables.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "live/pass/BattlePassModule.h"
#include "live/pass/PassArt.h"
#include "progression/cards/CardArt.h"
#include "progression/cards/CardData.h"
#include "ui/TSUIManager.h"

namespace {

constexpr Color UnlockedOutline = Color::Hex(0x895531);
constexpr Color LockedOutline = Color::Hex(0x316389);
// The screen closes the open bubble at each release, so it must not learn of this one during its own tap.
constexpr float SecondsUntilBubbleCounts = 0.1f;

}  // namespace

PassRewardTile BattleItemCtrl::Side(PassSide side) {
  if (side == PassSide::Free) {
    return {side,        FreeThisBtn,  FreeBG,         FreeIcon, FreeNumText, FreeLockImage, FreeGetBtn,
            FreeGetOver, FreePanelAni, FreeItemParent, FreeItem, FreeDesc,    FreeDescAni,   FreeDescOpen};
  }
  return {side,          GoldenThisBtn, GoldenBG,       GoldenIcon,       GoldenNumText, GoldenLockImage,
          GoldenGetBtn,  GoldenGetOver, GoldenPanelAni, GoldenItemParent, GoldenItem,    GoldenDesc,
          GoldenDescAni, GoldenDescOpen};
}

// Keeps the address of the row, which must therefore outlive this item or be replaced by another
// Init.
void BattleItemCtrl::Init(const BattlePassElement& data) {
  Data = &data;
  IsCanCtrl = true;
  const bool isUnlocked = BattlePassLogic::Instance().CheckItemisOpenLockByID(data);
  LockPanel->SetActive(!isUnlocked);
  // With OldLevel 5, rows 1 to 4 are unlocked and row 5 carries the marker.
  LockMarker->SetActive(data.PassLevel == BattlePassData::Get().OldLevel);
  LevelImage->SetSprite(PassArt::Load(isUnlocked ? "lingxingkuai1" : "lingxingkuai2"));
  SetLevelOutlineColor(isUnlocked ? UnlockedOutline : LockedOutline);
  InstanceReward();
  AddLisner();
  PlayLockNormalAni();
  // Stages are shown one below PassLevel: row 4 reads 3, and row 1, stage 0, has a picture in
  // place of the number.
  NowLevel->SetText(data.PassLevel - 1);
  NowLevel->SetActive(data.PassLevel > 1);
  LevelZeroImage->SetActive(data.PassLevel == 1);
}

// A card on the free side is shown by its own block, in place of the icon.
void BattleItemCtrl::InstanceReward() {
  const PassTrack free = PassTrack::Of(*Data, PassSide::Free);
  const bool showsCard = free.IsOnly(PassReward::Card);
  FreeIcon->SetActive(!showsCard);
  CardBg->SetActive(showsCard);
  // For a card, the entry's amount is the card's id, not a count.
  if (showsCard) ShowCard(free.entries.front().amount);
  Side(PassSide::Free).InstanceReward(free, showsCard ? Sprite() : PassArt::Load(free.icon));
  const PassTrack golden = PassTrack::Of(*Data, PassSide::Golden);
  Side(PassSide::Golden).InstanceReward(golden, PassArt::Load(golden.icon));
  for (const PassSide side : {PassSide::Free, PassSide::Golden}) Side(side).ShowState(*Data);
}

void BattleItemCtrl::ShowCard(int id) {
  const CardsElement* card = CardItemData{id}.GetCardsData();
  if (!card) return CardBg->SetActive(false);
  CardName->SetText(card->CardName);
  CardBg->SetSprite(CardArt::Frame(*card));
  CardIcon->SetSprite(CardArt::Picture(*card));
}

void BattleItemCtrl::AddLisner() {
  FreeThisBtn->OnClick(this, [this] { OnTap(PassSide::Free); });
  GoldenThisBtn->OnClick(this, [this] { OnTap(PassSide::Golden); });
}

void BattleItemCtrl::OnTap(PassSide side) {
  const BattlePassLogic& pass = BattlePassLogic::Instance();
  const PassTrack track = PassTrack::Of(*Data, side);
  if (pass.CanClaim(*Data, side)) {
    // An x2 reward cannot be taken while an x4 is set. It stays unclaimed, so the player can come
    // back for it later.
    if (track.Has(PassReward::DoublePoints) && !BattlePassData::Get().FourOverTime.IsUnset()) {
      return TSUIManager::Instance().ShowTS("X4 bonus is in effect.", TSType::Toast, "NOTICE");
    }
    return GetModule<BattlePassModule>()->GetRewardByType(*Data, side, Side(side).Icon);
  }
  // A claimed reward is still within reach, so tapping it does nothing. A golden one without the
  // ticket is out of reach even in an unlocked row.
  if (!pass.IsWithinReach(*Data, side) && track.hasBubble) ToggleDesc(side);
}

void BattleItemCtrl::ToggleDesc(PassSide side) {
  const PassRewardTile tile = Side(side);
  // Taken before everything is closed, so that a second tap on an open bubble closes it and stops
  // there.
  const bool wasOpen = tile.DescOpen;
  GetModule<BattlePassModule>()->CloseAllShowDesc();
  // The row closes its own bubbles too, as one opened less than 0.1 s ago is not in NowShowDesc
  // yet.
  CloseALLDesc();
  if (wasOpen) return;
  tile.OpenDesc();
  DOTimer::Delay(this, "waitfream", SecondsUntilBubbleCounts,
                 [this] { GetModule<BattlePassModule>()->NowShowDesc = this; });
}

void BattleItemCtrl::CloseALLDesc() {
  for (const PassSide side : {PassSide::Free, PassSide::Golden}) Side(side).CloseDesc();
  const Ref<BattlePassModule> screen = GetModule<BattlePassModule>();
  // The entry is cleared just when it names this row; another row's open bubble must stay known to
  // the screen.
  if (screen->NowShowDesc.Get() == this) screen->NowShowDesc = nullptr;
}

void BattleItemCtrl::PlayLockLockAni() {
  LockMarker->SetActive(true);
  LockAni->Play("soutiaodonghuaguanbi");
}

void BattleItemCtrl::PlayCanGetAni() {
  for (const PassSide side : {PassSide::Free, PassSide::Golden}) Side(side).PlayCanGetAni(*Data);
}
