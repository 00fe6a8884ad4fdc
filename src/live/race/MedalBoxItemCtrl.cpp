#include "live/race/MedalBoxItemCtrl.h"

#include "live/race/WeekendActivityData.h"

void MedalBoxItemCtrl::Init(const ItemData& data) {
  static const std::map<int, const char*> Icons{{ItemData::Coins, "DailyReword/tanchudajinbi"},
                                                {ItemData::Hints, "DailyReword/jianglidengpao"},
                                                {ItemData::SuperHints, "DailyReword/FireIcon"},
                                                {ItemData::Tickets, "DailyReword/WeekendCard"},
                                                {ItemData::NoAds, "BattlePass/removead"}};
  Data = data;
  ShowDes->SetActive(false);
  if (Icons.contains(data.Type)) Icon->SetSprite(Icons.at(data.Type));
  ShowNum->SetActive(data.Num > 0);
  ShowNum->SetText(fmt::format("+{}", data.Num));
}

void MedalBoxItemCtrl::ShowDis() {
  if (Data.Type != ItemData::Tickets) return;
  WeekendActivityData& race = WeekendActivityData::Get();
  ShowDes->SetActive(std::exchange(race.FirstGetTicket, false));
  race.Save();
}
