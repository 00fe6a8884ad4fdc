#include "live/pass/BattleItemCtrl.h"

#include "data/tables/PassTables.h"
#include "live/pass/BattlePassData.h"
#include "live/pass/BattlePassLogic.h"
#include "live/pass/PassArt.h"

namespace {

constexpr Color UnlockedOutline = Color::Hex(0x895531);
constexpr Color LockedOutline = Color::Hex(0x316389);

}  // namespace

void BattleItemCtrl::Init(const BattlePassElement& data) {
  Data = &data;
  IsCanCtrl = true;
  const bool isUnlocked = BattlePassLogic::Instance().CheckItemisOpenLockByID(data);
  LockPanel->SetActive(!isUnlocked);
  LockMarker->SetActive(data.PassLevel == BattlePassData::Get().OldLevel);
  LockAni->Play("suotiaodonghuawu");

  LevelImage->SetSprite(PassArt::Load(isUnlocked ? "lingxingkuai1" : "lingxingkuai2"));
  NowLevel->SetOutlineColor(isUnlocked ? UnlockedOutline : LockedOutline);
  NowLevel->SetText(data.PassLevel - 1);
  NowLevel->SetActive(data.PassLevel > 1);
  LevelZeroImage->SetActive(data.PassLevel == 1);
  InitRewards();
}

void BattleItemCtrl::InitRewards() {
  Free->Init(*Data, PassSide::Free);
  Golden->Init(*Data, PassSide::Golden);
}

void BattleItemCtrl::PlayLockLockAni() {
  LockMarker->SetActive(true);
  LockAni->Play("soutiaodonghuaguanbi");
}

void BattleItemCtrl::PlayCanGetAni() {
  Free->PlayCanGetAni();
  Golden->PlayCanGetAni();
}
