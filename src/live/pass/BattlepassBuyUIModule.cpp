#include "live/pass/BattlepassBuyUIModule.h"

#include "data/tables/IapShopTable.h"
#include "live/pass/BattlePassLogic.h"
#include "shop/store/ShopItemCtrl.h"

void BattlepassBuyUIView::ShowNumber(Text& text, int number) {
  const std::string& design = strArray.try_emplace(&text, text.GetText()).first->second;
  text.SetText(Strings::Replace(design, "v1", std::to_string(number)));
}

void BattlepassBuyUIModule::ShowRewards() {
  const BattlePassLogic& pass = BattlePassLogic::Instance();
  const int coins = pass.GetAllValueByType(PassReward::Coins);
  const int hints = pass.GetAllValueByType(PassReward::Hint);
  const int superHints = pass.GetAllValueByType(PassReward::SuperHint);
  View->ShowNumber(*View->leafText, pass.GetAllValueByType(PassReward::Points));
  View->ShowNumber(*View->coinText, coins);
  View->ShowNumber(*View->hintText, hints);
  View->ShowNumber(*View->rocketText, superHints);

  const float price = GoldenTicket::Product()->Price;
  View->ShowNumber(*View->valueTimesText, ShopItemCtrl::GoldenTicketValue(coins, hints, superHints, price));
}

BattlePassBuyUIFrom BattlepassBuyUIModule::Origin() const {
  const bool isKnown = Param >= 0 && Param <= static_cast<int>(BattlePassBuyUIFrom::SimpleShopUI);
  return isKnown ? static_cast<BattlePassBuyUIFrom>(Param) : BattlePassBuyUIFrom::BattlePassUI;
}
