/*
 * Shows one reward of a chest and, once a ticket has landed, a note about it that is given a
 * single time: ShowDis takes FirstGetTicket from the race data, clears it and saves.
 */
#include "live/race/MedalBoxItemCtrl.h"

#include "live/race/WeekendActivityData.h"

void MedalBoxItemCtrl::Init(const ItemData& data) {
  Data = data;
  ShowDes->SetActive(false);
  // A kind without a sprite keeps the picture that the widget already has.
  if (const char* icon = ItemData::IconOf(data.Type)) Icon->SetSprite(icon);
  ShowNum->SetActive(data.Num > 0);
  ShowNum->SetText(fmt::format("+{}", data.Num));
}

void MedalBoxItemCtrl::ShowDis() {
  if (Data.Type != ItemData::Tickets) return;
  WeekendActivityData& race = WeekendActivityData::Get();
  ShowDes->SetActive(std::exchange(race.FirstGetTicket, false));
  race.Save();
}
