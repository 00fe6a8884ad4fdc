/*
 * Chooses which ads to show, by weighted random draws under the server's limits. SelectAdInfos
 * works in two stages for both placements: one ad per title, then a ranking of the titles. The
 * home block takes the first and limits repeats through mainUIApp2Num; the bar takes several and
 * is limited by clearCurrentCPDiplayNum, which Init resets, and by the saved counts in data_.
 * Selecting for the bar counts nothing, so addClearUIDisplayNum must be called once a bar is
 * shown.
 */
#include "shop/promotion/CrossPromotionLogic.h"

#include "core/RandomHelper.h"
#include "data/save/StorageHelp.h"

namespace {

constexpr float WeightPerECPM = 1000;
constexpr float UnderLimitFactor = 100;

// The value comes from the server, and may be anything.
int ToWeight(float value) {
  constexpr float Heaviest = 1e9f;
  // Zero, negative values and NaN fail the comparison and become 0. The cap keeps the conversion
  // within int: an eCPM of 2.5 times 1000 gives 2500, and infinity gives 1000000000.
  return value > 0 ? static_cast<int>(std::nearbyint(std::min(value, Heaviest))) : 0;
}

template <class Weigh>
std::vector<int> Draw(const std::vector<AdInfo>& ads, size_t count, Weigh weigh) {
  std::vector<int> weights;
  std::ranges::transform(ads, std::back_inserter(weights), weigh);
  return RandomHelper::GetRandomList(weights, static_cast<int>(count));
}

const AdInfo& PickOne(const std::vector<AdInfo>& ads) {
  if (ads.size() == 1) return ads.front();
  return ads[Draw(ads, 1, [](const AdInfo& ad) { return ToWeight(ad.eCPM * WeightPerECPM); }).front()];
}

}  // namespace

void CrossPromotionLogic::Init(const BasicInfo& limits) {
  limits_ = limits;
  clearCurrentCPDiplayNum = 0;
  StorageHelp::Load(data_);
  Log::Info("CrossPromotionLogic Init {} {} {} {}", limits.mainUIMaxSameAppNum, limits.clearUIBlockNum,
            limits.clearUIMaxCPDisplayNum, limits.clearUIMaxAppDisplayNum);
}

bool CrossPromotionLogic::IsWornOut(const AdInfo& ad) const {
  const int limit = limits_.clearUIMaxAppDisplayNum;
  return limit > 0 && data_.getClearUIAppDisplayNum(ad.toApp) >= limit;
}

int CrossPromotionLogic::TitleWeight(const AdInfo& ad) const {
  if (IsWornOut(ad)) return 0;
  return ToWeight(ad.eCPM * WeightPerECPM * (limits_.clearUIMaxAppDisplayNum > 0 ? UnderLimitFactor : 1));
}

CrossPromotionLogic::Ads CrossPromotionLogic::SelectAdInfos(const Ads& adInfos, PlacementType type) const {
  OrderedMap<std::string, Ads> titles;
  for (const AdInfo& ad : adInfos) {
    if (ad.IsFor(type)) titles[ad.toApp].push_back(ad);
  }
  Ads chosen;
  for (const auto& [title, ads] : titles) chosen.push_back(PickOne(ads));
  const auto isWornOut = [this](const AdInfo& ad) { return IsWornOut(ad); };
  // all_of is also true for an empty list, so having no candidates ends here as well. If some
  // titles are still under the limit, the worn-out ones enter the draw with weight 0.
  if (type == PlacementType::ClearBlocks && std::ranges::all_of(chosen, isWornOut)) return {};

  Ads ranked;
  for (const int index : Draw(chosen, chosen.size(), [this](const AdInfo& ad) { return TitleWeight(ad); })) {
    ranked.push_back(chosen[index]);
  }
  return ranked;
}

bool CrossPromotionLogic::HasHadItsTurn(const std::string& app) const {
  const auto found = mainUIApp2Num.find(app);
  return found != mainUIApp2Num.end() && found->second >= limits_.mainUIMaxSameAppNum;
}

bool CrossPromotionLogic::IsMainUIAppAllDone(const Ads& adInfos) const {
  return std::ranges::all_of(adInfos, [this](const AdInfo& ad) {
    return !ad.IsFor(PlacementType::MainBlock) || HasHadItsTurn(ad.toApp);
  });
}

std::optional<AdInfo> CrossPromotionLogic::SelectMainUIAdInfo(const Ads& adInfos) {
  Ads competing = adInfos;
  // With a limit of 2, a title shown twice sits out while another has been shown once. When all
  // have reached 2, all compete again; the counts are not reset.
  if (!IsMainUIAppAllDone(adInfos))
    std::erase_if(competing, [this](const AdInfo& ad) { return HasHadItsTurn(ad.toApp); });
  const Ads ranked = SelectAdInfos(competing, PlacementType::MainBlock);
  if (ranked.empty()) return std::nullopt;
  ++mainUIApp2Num[ranked.front().toApp];
  return ranked.front();
}

CrossPromotionLogic::Ads CrossPromotionLogic::SelectClearUIAdInfos(const Ads& adInfos) const {
  const int mostBars = limits_.clearUIMaxCPDisplayNum;
  if (mostBars > 0 && clearCurrentCPDiplayNum >= mostBars) return {};
  Ads ranked = SelectAdInfos(adInfos, PlacementType::ClearBlocks);
  // The clamp lets resize only shorten: 5 ranked with a limit of 3 leave 3, 2 ranked stay 2, and a
  // negative limit gives none.
  ranked.resize(std::clamp(limits_.clearUIBlockNum, 0, static_cast<int>(ranked.size())));
  return ranked;
}

void CrossPromotionLogic::addClearUIDisplayNum(const Ads& adInfos) {
  ++clearCurrentCPDiplayNum;
  for (const AdInfo& ad : adInfos) data_.addClearUIAppDisplayNum(ad.toApp, 1);
}
