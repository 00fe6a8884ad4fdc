/*
 * Turns one side of a table row into a PassTrack, so that code which draws or tests rewards need
 * not know the Free and Gold columns. Of pairs types with amounts by index, and AmountText words
 * an amount by its type.
 */
#include "live/pass/PassTrack.h"

#include "data/tables/PassTables.h"
#include "live/pass/BattlePassLogic.h"

namespace {

constexpr int NoBubble = -1;
constexpr int BubbleWithText = 1;

}  // namespace

std::string PassEntry::AmountText() const {
  switch (type) {
    case PassReward::NoAds:
    case PassReward::Nothing:
    case PassReward::Card: return "";
    case PassReward::DoublePoints:
    case PassReward::QuadruplePoints: return BattlePassLogic::BackToShowTime(amount);
    default: return fmt::format("+{}", amount);
  }
}

PassTrack PassTrack::Of(const BattlePassElement& row, PassSide side) {
  // Both branches tie the same six columns in the same order, which the names on the left depend
  // on. The tie holds references into the row, so the row must outlive this function's work.
  const auto& [types, amounts, icon, background, descType, desc] =
      side == PassSide::Free ? std::tie(row.FreeType, row.FreeRewardNum, row.FreeIcon, row.FreeBg,
                                        row.FreeDescType, row.FreeDesc)
                             : std::tie(row.GoldType, row.GoldRewardNum, row.GoldIcon, row.GoldBg,
                                        row.GoldDescType, row.GoldDesc);
  PassTrack track{{}, icon, background, descType != NoBubble, descType == BubbleWithText ? desc : ""};
  // Types 7 and 2 with amounts 50 and 1 give 50 coins and one hint. A row with fewer amounts than
  // types makes at() throw; surplus amounts are ignored.
  for (size_t i = 0; i < types.size(); ++i) track.entries.push_back({PassReward{types[i]}, amounts.at(i)});
  return track;
}

bool PassTrack::Has(PassReward type) const {
  return std::ranges::find(entries, type, &PassEntry::type) != entries.end();
}
