/*
 * Fills the explanation pop-up: one of two pages of race rules, or a list of leagues built row by
 * row from the top league down.
 */
#include "live/race/MedalRaceTsModule.h"

#include "live/race/RaceArt.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"

namespace {

class LegausItem : public Script {
 public:
  void Init(int legausIndex) {
    RaceArt::ShowSmallLeagueBadge(LegausIcon, legausIndex);
    ShowName->SetText(GameLogic::GetLegausName(legausIndex));
    // The top league has none above it to point to.
    Point->SetActive(legausIndex != Race::Leagues);
  }

 private:
  WIDGET(Image, LegausIcon);
  WIDGET(Text, ShowName);
  // The arrow to the league above.
  WIDGET(Node, Point);
};

}  // namespace

void MedalRaceTsModule::OnOpen() {
  View->ThisBtn->OnClick(this, &MedalRaceTsModule::CloseInBackground);
  View->Combomaster->SetActive(Param == ComboRules);
  View->MedalRace->SetActive(Param == BadgeRules);
  View->LegausPanel->SetActive(Param == Leagues);
  if (Param == Leagues)
    View->LeagueList->SetUp(Race::Leagues, [this](int position) { return MakeLeague(position); });
}

NodeRef MedalRaceTsModule::MakeLeague(int position) const {
  // Position 0 shows the highest league, and the last position, Race::Leagues - 1, shows league 1.
  const int league = Race::Leagues - position;
  // The player's own league uses a different row template.
  const auto item =
      View->LeagueList->NewItem<LegausItem>(league == WeekendActivityData::Get().League ? "Item2" : "Item1");
  item->Init(league);
  return item;
}
