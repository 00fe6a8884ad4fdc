#pragma once

#include "live/pass/GoldenTicketPopup.h"

class BattlepassBuyUIView : public GoldenTicketView {
 public:
  // In place of "v1" in the text that the view file gives it.
  void ShowNumber(Text& text, int number);

  WIDGET(Text, valueTimesText);
  WIDGET(Text, leafText);
  WIDGET(Text, coinText);
  WIDGET(Text, hintText);
  WIDGET(Text, rocketText);

 private:
  std::map<const Text*, std::string> strArray;
};

// Sells the golden ticket by all that its track holds. The parameter is a BattlePassBuyUIFrom.
class BattlepassBuyUIModule : public GoldenTicketPopup<BattlepassBuyUIView> {
 public:
  BattlepassBuyUIModule() : GoldenTicketPopup("UI/BattlepassBuyUI") {}

 private:
  void InitItemList() override;
  BattlePassBuyUIFrom Origin() const override;
};
