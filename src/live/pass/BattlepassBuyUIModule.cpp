/*
 * Fills the ticket offer with the golden track's totals and tells where the offer was opened from.
 */
#include "live/pass/BattlepassBuyUIModule.h"

#include "live/pass/BattlePassLogic.h"
#include "shop/store/ShopProduct.h"

void BattlepassBuyUIView::ShowNumber(Text& text, int number) {
  // The first call stores the text with its "v1" still in it. Later calls start from that copy, as
  // the widget itself then holds a number: "v1 coins" becomes "50 coins".
  const std::string& design = strArray.try_emplace(&text, text.GetText()).first->second;
  text.SetText(Strings::Replace(design, "v1", std::to_string(number)));
}

void BattlepassBuyUIModule::InitItemList() {
  const BattlePassLogic& pass = BattlePassLogic::Instance();
  View->ShowNumber(*View->leafText, pass.GetAllValueByType(PassReward::Points));
  View->ShowNumber(*View->coinText, pass.GetAllValueByType(PassReward::Coins));
  View->ShowNumber(*View->hintText, pass.GetAllValueByType(PassReward::Hint));
  View->ShowNumber(*View->rocketText, pass.GetAllValueByType(PassReward::SuperHint));
  View->ShowNumber(*View->valueTimesText, ShopProduct::GoldenTicketValue(*GoldenTicket::Product()));
}

BattlePassBuyUIFrom BattlepassBuyUIModule::Origin() const {
  // Checked before the cast, so a parameter outside the range counts as coming from the pass.
  const bool isKnown = Param >= 0 && Param <= static_cast<int>(BattlePassBuyUIFrom::SimpleShopUI);
  return isKnown ? static_cast<BattlePassBuyUIFrom>(Param) : BattlePassBuyUIFrom::BattlePassUI;
}
