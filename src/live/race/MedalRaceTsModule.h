#pragma once

#include "ui/ScreenModule.h"

class MedalRaceTsView : public UIPanel {
 public:
  WIDGET(Button, ThisBtn);
  WIDGET(Node, MedalRace);
  WIDGET(Node, Combomaster);
  WIDGET(Node, LegausPanel);
  WIDGET(RecycleList, LeagueList);
};

// Explains a race or the leagues; any tap closes it.
class MedalRaceTsModule : public ScreenModule<MedalRaceTsView> {
 public:
  // As StartModule's parameter.
  enum Topic { ComboRules, BadgeRules, Leagues };

  MedalRaceTsModule()
      : ScreenModule(
            "UI/MedalRaceTs",
            {.openClip = "shuomingdonghua", .closeClip = "shuomingtanhui", .playsOpenSound = false}) {}

 private:
  void OnOpen() override;
  NodeRef MakeLeague(int position) const;
};
