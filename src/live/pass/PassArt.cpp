/*
 * Turns pass rewards into sprites and lays out an icon with its amount. One table gives each known
 * reward type its icon and golden background, and Show derives scale and position from the number
 * of entries and from whether a single one has a text.
 */
#include "live/pass/PassArt.h"

namespace PassArt {
namespace {

constexpr float ChestScale = 0.65f;
constexpr float UsualScale = 0.5f;
constexpr Vec2 IconAlone{0, 8};
constexpr Vec2 IconOverAmount{0, 36};

struct Look {
  const char* background;
  const char* icon;
};

// Keyed by the table's code, so a code without an enumerator, such as 5, can have a look too.
const std::map<PassReward, Look> Looks{
    {PassReward::NoAds, {"gold3", "removead"}},
    {PassReward::Hint, {"gold1", "Bphint"}},
    {PassReward::SuperHint, {"gold1", "Bprocket"}},
    {PassReward::SpinTicket, {"gold1", "Bprocket"}},
    {PassReward{5}, {"gold1", "Bprocket"}},
    {PassReward::Nothing, {"gold1", "Bprocket"}},
    {PassReward::Coins, {"gold1", "Bpcoin"}},
    {PassReward::Card, {"gold1", "30101"}},
    {PassReward::Points, {"gold2", "Bpleaf"}},
    {PassReward::DoublePoints, {"gold2", "Bpleaf2"}},
    {PassReward::QuadruplePoints, {"gold2", "Bpleaf4"}},
};

// An empty list counts as a chest as well, which also keeps front() from being called on it.
float ScaleOf(const std::vector<PassEntry>& entries) {
  if (entries.size() != 1) return ChestScale;
  return entries.front().type == PassReward::NoAds ? 1 : UsualScale;
}

}  // namespace

Sprite Load(std::string_view name) { return Sprite::Load(fmt::format("BattlePass/{}", name)); }
Sprite IconOf(PassReward type) { return Looks.contains(type) ? Load(Looks.at(type).icon) : Sprite(); }
Sprite GoldenBackgroundOf(PassReward type) {
  return Looks.contains(type) ? Load(Looks.at(type).background) : Sprite();
}

void Show(Image& image, Text& amount, const Sprite& icon, const std::vector<PassEntry>& entries) {
  const bool isSingle = entries.size() == 1;
  // Several entries have no common amount. A single entry of 50 coins gives "+50" and puts the
  // icon at y 36; a single card has no text, so its icon stays at y 8.
  const std::string text = isSingle ? entries.front().AmountText() : "";
  amount.SetActive(!text.empty());
  amount.SetText(text);

  image.SetSprite(icon);
  // Has to follow SetSprite, because the native size is that of the sprite now set.
  image.SetNativeSize();
  image.GetNode()->SetScale(ScaleOf(entries));
  image.GetNode()->SetAnchoredPosition(text.empty() ? IconAlone : IconOverAmount);
}

}  // namespace PassArt
