/*
 * Handles both kinds of hint through one set of methods, with isSuper_ choosing the save fields,
 * the configured price and the card calls. Pay tries a free use first and otherwise leaves it to
 * Charge, which takes from stock before coins. The object stores only its kind, so its answers
 * follow the saved data at the time of the call.
 */
#include "play/board/Aid.h"

#include "core/GameConfig.h"
#include "data/save/PlayerData.h"
#include "progression/cards/CardData.h"
#include "progression/cards/CardMngLogic.h"

namespace {

constexpr int HintTutorialLevel = 3;
constexpr int SuperHintTutorialLevel = 4;

CardMngLogic& Cards() { return CardMngLogic::Instance(); }

}  // namespace

int Aid::Stock() const { return isSuper_ ? PlayerData::Get().SuperHintNum : PlayerData::Get().HintNum; }

int Aid::Price() const {
  int base = isSuper_ ? GameConfig::SuperHintCash() : GameConfig::HintCash();
  // Integer division rounds down: 25 becomes 12. The card rules receive the price after this
  // halving.
  if (PlayerData::Get().IsMembership()) base /= 2;
  return isSuper_ ? Cards().BackSuperHintCash(base) : Cards().BackHintCash(base);
}

bool Aid::HasFreeUses() const {
  return isSuper_ ? Cards().CheckSuperHineCan3timeOnce() : Cards().CheckCan3timeOnce();
}

int Aid::CountedUses() const { return UseCounter(); }

bool Aid::IsNextFree() const {
  return isSuper_ ? Cards().CheckSuperHintThisTimeCanFree() : Cards().CheckHintThisTimeCanFree();
}

int Aid::TutorialLevel() const { return isSuper_ ? SuperHintTutorialLevel : HintTutorialLevel; }

// Returns the saved field itself, so that Pay can reset it in place.
int& Aid::UseCounter() const {
  CardData& cards = CardData::Get();
  return isSuper_ ? cards.UseSuperHintNum : cards.UseHintNum;
}

std::optional<Aid::Payment> Aid::Pay() const {
  if (IsNextFree()) {
    // The free use ends the round and is not counted itself. The field is written directly, so it
    // has to be saved here.
    UseCounter() = 0;
    CardData::Get().Save();
    return Payment{.usesCash = true};
  }
  const std::optional<Payment> payment = Charge();
  // A failed payment does not count, nor does a use without the privilege.
  if (payment && HasFreeUses()) CountUse();
  return payment;
}

void Aid::CountUse() const { return isSuper_ ? Cards().UseSuperHineOnceHint() : Cards().UseOnceHint(); }

void Aid::TakeFromStock() const {
  return isSuper_ ? PlayerData::Get().SubSuperHint(1) : PlayerData::Get().SubHint(1);
}

std::optional<Aid::Payment> Aid::Charge() const {
  if (Stock() > 0) {
    TakeFromStock();
    return Payment{};
  }
  const int price = Price();
  // Coins equal to the price are enough. With fewer, nothing is deducted.
  if (PlayerData::Get().Cash < price) return std::nullopt;
  PlayerData::Get().SubCash(price);
  return Payment{.usesCash = true, .coins = price};
}
