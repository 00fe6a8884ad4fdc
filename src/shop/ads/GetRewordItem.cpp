/*
 * Fills one item with its icon and amount, and keeps its animation off for the first 0.2 seconds.
 */
#include "shop/ads/GetRewordItem.h"

#include "core/DOTimer.h"

namespace {

constexpr float ShakeDelay = 0.2f;

const std::map<GetRewordItem::Type, std::string_view> Icons{
    {GetRewordItem::Type::NoAds, "DailyReword/adszhanshi"},
    {GetRewordItem::Type::Cash, "Common/jinbida"},
    {GetRewordItem::Type::Hint, "DailyReword/jianglidengpao"},
    {GetRewordItem::Type::SuperHint, "DailyReword/FireIcon"},
    {GetRewordItem::Type::Ticket, "DailyReword/WeekendCard"},
};

}  // namespace

void GetRewordItem::Init(Type type, int num) {
  Ani->SetEnabled(false);
  DOTimer::Delay(this, "waitshake", ShakeDelay, [this] { Ani->SetEnabled(true); });
  // A Type missing from Icons makes at() throw, so a new one needs its sprite there.
  Icon->SetSprite(Icons.at(type));
  ShowNum->SetText(fmt::format("+{}", num));
  // Freedom from ads has no amount, so IsGet is shown in place of the number.
  ShowNum->SetActive(type != Type::NoAds);
  IsGet->SetActive(type == Type::NoAds);
}
