/*
 * Fills the privilege screen for one set. ShowSet takes the texts and the effect from the set's
 * first table row, then fills the card slots, shows the panel that belongs to the effect and
 * writes the numbers. The numbers for all panels are written each time, whichever panel is
 * visible.
 */
#include "progression/cards/CardGroupEffectUIView.h"

#include "core/GameConfig.h"
#include "data/tables/CardTables.h"
#include "progression/cards/CardArt.h"
#include "progression/cards/CardMngLogic.h"

namespace {

// Pairs each effect except None with the node of its panel. The names are looked up under the
// view's node, so they must keep the layout's spelling, and a new effect needs a row here to get a
// panel.
constexpr std::pair<CardEffectType, const char*> PrivilegePanels[] = {
    {CardEffectType::NoBreakContinue, "ConmoSavePanel"},
    {CardEffectType::Hint3timefreeonce, "hintfreePanel"},
    {CardEffectType::UseHintCashLower, "HintCashLowerPanel"},
    {CardEffectType::SuperHintMoreNum, "SuperHintMorenum"},
    {CardEffectType::OpenExtraDailyTask, "OpenOtherDailyTaskPanel"},
    {CardEffectType::DailyTaskMoreReward, "DailyTaskMoreReward"},
    {CardEffectType::AchievementMoreReward, "AchivementMoreReward"},
    {CardEffectType::RVMoarReward, "RvMoreRewardPanel"},
    {CardEffectType::GoldLevelMoreReward, "GoldLevelMoreReward"},
    {CardEffectType::ButterFlyMoreReward, "ButterFlyMoreReward"},
    {CardEffectType::ShopCashMoreReward, "ShopMoreReward"},
    {CardEffectType::SuperHint3timeFreeonce, "SuperHintFreePanel"},
    {CardEffectType::SuperHintMoreNumPlus, "SuperHintMoreNum2"},
    {CardEffectType::UseSuperHintCashLower, "SuperhintCashLower"},
};

constexpr int CoinsPerGoldCell = GameConfig::CoinLevel::BonusCash;
constexpr int CoinsPerButterFly = GameConfig::ButterflyLevel::BonusCash;

std::string Plus(int amount) { return fmt::format("+{}", amount); }

// Takes one of the reward boosts as a member pointer. The base amount is 0 and the result is
// dropped, because just the percentage written through the second argument is wanted: 20 becomes
// "+20%".
std::string Percentage(int (CardMngLogic::*boost)(int, int*) const) {
  int percent = 0;
  (CardMngLogic::Instance().*boost)(0, &percent);
  return Plus(percent) + '%';
}

}  // namespace

void CardGroupEffectUIView::ShowSet(int groupID) {
  const CardsElement& first = CardMngLogic::Instance().FirstCardOf(groupID);
  CardGroupIcon->SetSprite(CardArt::SetPicture(groupID));
  GroupName->SetText(first.GroupName);
  CardEffectDesc->SetText(first.GroupEffectDesc);
  ShowCards(groupID);
  ShowPrivilegePanel(first.GroupEffect);
  ShowNumbers();
}

void CardGroupEffectUIView::ShowCards(int groupID) {
  const CardMngLogic::Cards cards = CardMngLogic::Instance().GetCardsElementsByGroupID(groupID);
  // Goes over the slots, not the cards: with 10 slots and 8 cards the last two are hidden, and
  // cards beyond the last slot are not shown.
  for (size_t i = 0; i < ShowCardItemList.size(); ++i) {
    ShowCardItemList[i]->SetActive(i < cards.size());
    // The false keeps the new mark off; Init looks up ownership itself.
    if (i < cards.size()) ShowCardItemList[i]->Init({cards[i].CardID, false});
  }
}

// Visits every panel, so that the one from an earlier set is switched off. An effect without a row
// leaves them all hidden.
void CardGroupEffectUIView::ShowPrivilegePanel(int effect) {
  for (const auto& [type, name] : PrivilegePanels) {
    GetNode()->Find(name)->SetActive(type == static_cast<CardEffectType>(effect));
  }
}

// Old price, new price and reduction come from the same two values: a price of 100 lowered by 20
// gives "100", "80" and "-20".
void CardGroupEffectUIView::ShowNumbers() {
  const CardMngLogic& cards = CardMngLogic::Instance();
  const std::pair<const char*, std::string> numbers[] = {
      {"HintCashOld", fmt::to_string(GameConfig::HintCash())},
      {"HintCashNew", fmt::to_string(GameConfig::HintCash() - cards.GetHintCashLower())},
      {"CostHintCash", fmt::format("-{}", cards.GetHintCashLower())},
      {"SuperHintCashOld", fmt::to_string(GameConfig::SuperHintCash())},
      {"SuperHintCashNew", fmt::to_string(GameConfig::SuperHintCash() - cards.GetSuperHintCashLower())},
      {"SuperCostHintCash", fmt::format("-{}", cards.GetSuperHintCashLower())},
      {"DailyTaskMoreText", Percentage(&CardMngLogic::BackDailyTaskReward)},
      {"AchivementMoreText", Percentage(&CardMngLogic::BackAchievementReward)},
      {"RvMoreText", Percentage(&CardMngLogic::BackRvReward)},
      {"ShopMoreText", Percentage(&CardMngLogic::BackShopItemReward)},
      {"GoldLevelOldText", Plus(CoinsPerGoldCell)},
      {"GoldLevelMoreText", Plus(cards.BackGoldLevelReward(CoinsPerGoldCell))},
      {"ButterFlyOldText", Plus(CoinsPerButterFly)},
      {"ButterFlyMoreText", Plus(cards.BackButterFlyReward(CoinsPerButterFly))},
  };
  // Texts are found by node name, so renaming one in the layout means changing the table above.
  for (const auto& [name, text] : numbers) FindWidget<Text>(GetNode(), name)->SetText(text);
}
