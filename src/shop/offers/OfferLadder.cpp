/*
 * Picks a sale product by price, starting from the highest price the player has paid. Each call
 * builds a fresh Ladder, which refills the lists, skips names that the product table lacks, sorts
 * the rest by price and counts the rungs up to that highest price. Pick then steps from there.
 */
#include "shop/offers/OfferLadder.h"

#include "core/DateTimeUtil.h"
#include "data/remote/ABTestDebug.h"
#include "data/save/PlayerData.h"
#include "data/save/StatData.h"
#include "shop/store/ShopProduct.h"

namespace {

constexpr int NoCashLimit = -1;
constexpr int DaysBeforeRepeatingTheTop = 8;

// The sale products in force, cheapest first.
class Ladder {
 public:
  explicit Ladder(bool ignoresLimits) : ignoresLimits_(ignoresLimits) {
    GameLogic::CreatePackegList();
    const bool isLong = ABTestDebug::SaleOfferStrategy() == SaleOfferStrategy::ConsideringHighestIAP;
    for (const std::string& name : isLong ? GameLogic::Packeglist1 : GameLogic::Packeglist2) {
      if (const IapShopElement* row = ShopProduct::Find(name)) rungs_.push_back(row);
    }
    std::ranges::stable_sort(rungs_, {}, &IapShopElement::Price);
    // With prices 1, 2 and 5 and a highest of 2 this gives 2, and Same picks the rung at 2. Zero
    // means that even the cheapest rung costs more than the player has ever paid.
    reached_ = std::ranges::upper_bound(rungs_, highest_, {}, &IapShopElement::Price) - rungs_.begin();
  }

  const IapShopElement* Pick(LadderStep step, int count) const {
    if (rungs_.empty()) return nullptr;
    if (step == LadderStep::Up) return Up(count);
    if (step == LadderStep::Down) return Down();
    return reached_ == 0 ? nullptr : rungs_[reached_ - 1];
  }

 private:
  const IapShopElement* Up(int count) const {
    const bool boughtLately =
        StatData::Get().LastBoughtTime.AddDays(DaysBeforeRepeatingTheTop) > DateTimeUtil::Now();
    // From the top, Up can only offer the top rung again, and that waits until eight days after
    // the last purchase.
    if (reached_ == rungs_.size() && boughtLately && !ignoresLimits_) return nullptr;
    // With three rungs and reached_ at 2, one step gives index 2, the next dearer rung; with
    // reached_ at 3 the min holds it at index 2. A count below 1 is taken as 1.
    const IapShopElement* row = rungs_[std::min(reached_ + std::max(count, 1), rungs_.size()) - 1];
    return IsBlocked(*row) ? nullptr : row;
  }

  const IapShopElement* Down() const {
    if (reached_ <= 1) return rungs_.front();
    const IapShopElement* row = rungs_[reached_ - 1];
    // A rung at exactly the highest price gives way to the one below: with prices 1, 2 and 5, a
    // highest of 2 picks 1, while a highest of 3 picks 2, which is already lower. The index holds
    // because reached_ is at least 2 here.
    if (row->Price == highest_) row = rungs_[reached_ - 2];
    return IsBlocked(*row) ? rungs_.front() : row;
  }

  bool IsBlocked(const IapShopElement& row) const {
    return !ignoresLimits_ && row.OfferCashLimit != NoCashLimit &&
           PlayerData::Get().Cash >= row.OfferCashLimit;
  }

  std::vector<const IapShopElement*> rungs_;
  // Set before the constructor's body runs, which searches with it.
  float highest_ = StatData::Get().SingleHighestDollar;
  // How many rungs cost no more than that.
  size_t reached_ = 0;
  bool ignoresLimits_;
};

}  // namespace

void GameLogic::CreatePackegList() {
  Packeglist1 = {"saleCash1", "saleCash2", "saleItem1", "saleCash3", "saleCash4",
                 "saleItem2", "saleCash5", "saleItem3", "saleCash6", "saleItem4"};
  Packeglist2 = {"saleItem0", "saleItem1", "saleItem2", "saleItem3", "saleItem4"};
}

std::string GameLogic::GetScalShopPackeg(LadderStep type, bool Nosingllehight, int level) {
  const IapShopElement* row = Ladder(Nosingllehight).Pick(type, level);
  return row ? row->Name : "";
}
