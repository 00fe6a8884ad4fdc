/*
 * Changes the player's balances and purchase flags, makes the ids on demand and sizes coin
 * rewards. Each balance change takes one path: adjust and save, then trigger the tracking event,
 * then tell listeners the new total. The flag setters neither save nor tell listeners, and they
 * stay quiet while this record loads. Reward sizes read the live record, so they shift with the
 * player's cash and purchases.
 */
#include "data/save/PlayerData.h"

#include "core/GameConfig.h"
#include "core/GameEventManager.h"
#include "core/Util.h"
#include "data/tables/RewardTables.h"
#include "live/pass/BattlePassData.h"
#include "track/PlayerEvents.h"

namespace {

constexpr int PayerRow = 1;
constexpr int NonPayerRow = 2;

float DrawRewardFactor(bool isPayer, CashRewardKind kind) {
  const UserTypeElement* row = GetTable<UserTypeTable>().GetElement(isPayer ? PayerRow : NonPayerRow);
  if (!row) return 1;
  // A missing row leaves the reward unscaled, but a row whose range holds fewer than two values
  // makes at() throw.
  const std::vector<float>& range =
      kind == CashRewardKind::DailyBonus ? row->DailyBonusRatio : row->ChapterBonusRatio;
  return Random::Range(range.at(0), range.at(1));
}

float DampingFor(int cash) {
  const auto& table = GetTable<CashRewardAdjustTable>();
  for (const CashRewardAdjustElement& row : table.GetAllElement()) {
    // The first row that reaches the cash wins, so the rows must ascend by HintRatio. With ratios
    // 5 and 10 and a HintCash of 100, 700 cash passes over 500 and stops at 1000. The product is
    // 64-bit so that a large ratio cannot overflow.
    if (int64_t{row.HintRatio} * GameConfig::HintCash() >= cash) return row.RewardRatio;
  }
  // Cash beyond every row takes the last one, looked up by the row count, which relies on keys
  // that run from 1 without gaps.
  const CashRewardAdjustElement* last = table.GetElement(static_cast<int>(table.GetAllElement().size()));
  return last ? last->RewardRatio : 1;
}

}  // namespace

std::vector<JsonProperty<PlayerData>> PlayerData::Properties() {
  return {
      Property<PlayerData, &PlayerData::UserId, &PlayerData::userId_>("UserId"),
      Property<PlayerData, &PlayerData::Id, &PlayerData::id_>("Id"),
      Property<PlayerData, &PlayerData::IsMembership>("IsMembership"),
      Property<PlayerData, &PlayerData::IsRated, &PlayerData::SetIsRated>("IsRated"),
      Property<PlayerData, &PlayerData::IsBought, &PlayerData::SetIsBought>("IsBought"),
      // Not the battle pass's perk, which would be read back as a purchase.
      Property<PlayerData, &PlayerData::HasBoughtRemoveAd, &PlayerData::SetIsRemoveAd>("IsRemoveAd"),
  };
}

const std::string& PlayerData::Id() const {
  if (id_.empty()) {
    // Set before Save, which copies the record as it stands.
    id_ = Util::GenUUID();
    Save();
  }
  return id_;
}

const std::string& PlayerData::UserId() const {
  if (userId_.empty()) {
    userId_ = Util::GetUniqueId();
    Save();
  }
  return userId_;
}

bool PlayerData::IsRemoveAd() const { return BattlePassData::Get().ActivityNoAd || _isRemoveAd; }

// Answers whether there is a change to report.
bool PlayerData::ChangeFlag(bool& flag, bool value) {
  // The flag takes the new value even during a load; only the answer is held back.
  return std::exchange(flag, value) != value && !IsLoading();
}

void PlayerData::SetIsRated(bool isRated) {
  if (ChangeFlag(_isRated, isRated)) SetRatedTrackEvent{.IsRated = isRated}.Trigger();
}

void PlayerData::SetIsBought(bool isBought) {
  if (ChangeFlag(_isBought, isBought)) SetBoughtTrackEvent{.IsBought = isBought}.Trigger();
}

void PlayerData::SetIsRemoveAd(bool isRemoveAd) {
  if (ChangeFlag(_isRemoveAd, isRemoveAd)) SetRemoveAdTrackEvent{.IsRemoveAd = isRemoveAd}.Trigger();
}

void PlayerData::ChangeBalance(int& balance, int change) {
  balance += change;
  Save();
}

void PlayerData::AddCash(int n, bool refreshall) {
  // With refreshall false the balance is still saved and tracked, and only the listeners are not
  // told.
  ChangeBalance(Cash, n);
  AddCashTrackEvent{.AddCash = n}.Trigger();
  if (refreshall) GameEventManager::cashChangeAction.Invoke(Cash);
}

void PlayerData::SubCash(int n) {
  ChangeBalance(Cash, -n);
  SubCashTrackEvent{.SubCash = n}.Trigger();
  GameEventManager::cashChangeAction.Invoke(Cash);
}

void PlayerData::AddHint(int n, bool refreshall) {
  ChangeBalance(HintNum, n);
  AddHintTrackEvent{.AddHint = n}.Trigger();
  if (refreshall) GameEventManager::hintChangeAction.Invoke(HintNum);
}

void PlayerData::SubHint(int n) {
  ChangeBalance(HintNum, -n);
  SubHintTrackEvent{.SubHint = n}.Trigger();
  GameEventManager::hintChangeAction.Invoke(HintNum);
}

void PlayerData::AddSuperHint(int n, bool refreshall) {
  ChangeBalance(SuperHintNum, n);
  AddSuperHintTrackEvent{.AddSuperHint = n}.Trigger();
  if (refreshall) GameEventManager::FireChangeAction.Invoke(SuperHintNum);
}

void PlayerData::SubSuperHint(int n) {
  ChangeBalance(SuperHintNum, -n);
  SubSuperHintTrackEvent{.SubSuperHint = n}.Trigger();
  GameEventManager::FireChangeAction.Invoke(SuperHintNum);
}

int PlayerData::GetReword(int reword, CashRewardKind type) {
  const float coins =
      DrawRewardFactor(Get().IsBought(), type) * static_cast<float>(reword) * DampingFor(Get().Cash);
  // The minimum holds for both kinds. A reword of 100 with factor 1.5 and damping 0.5 gives 75, or
  // MinChapterReward if that is higher.
  return std::max(static_cast<int>(std::lround(coins)), GameConfig::MinChapterReward);
}

LevelStanding PlayerData::CheckThisLevelType(int level) {
  if (level < Get().Level) return LevelStanding::Passed;
  return level == Get().Level ? LevelStanding::Current : LevelStanding::Ahead;
}
