/*
 * Draws the parts common to goal rows and plays the arrival of a claimed reward. ShowGoal resets
 * the row and hides its button, so a button must be asked for afterwards. ShowReward stores the
 * type and amount that PlayClaim later uses, and both kinds of claim end in a refresh of the page.
 */
#include "progression/goals/GoalItemView.h"

#include "core/AssetRules.h"
#include "play/BattleData.h"
#include "progression/goals/TaskUIModule.h"
#include "shop/ads/GetRewordManager.h"
#include "ui/TopCanvasManager.h"

namespace {

constexpr float CollectFontSize = 40;
constexpr float GoFontSize = 43;

const std::map<GoalReward, std::string_view> RewardIcons = {
    {GoalReward::Cash, "ShopUI/shangdianjinbida"},
    {GoalReward::Hint, "DailyReword/jianglidengpao"},
    {GoalReward::SuperHint, "DailyReword/FireIcon"},
    {GoalReward::Ticket, "DailyReword/WeekendCard"},
};

void RefreshPage() { GetModule<TaskUIModule>()->RefreshUIData(); }

// Coins are paid without a refresh, so the new total is announced here, once they have landed.
void OnCoinsLanded() {
  const int cash = PlayerData::Get().Cash;
  BattleData::Instance().OldCash = cash;
  GameEventManager::cashChangeAction.Invoke(cash);
  RefreshPage();
}

}  // namespace

void GoalItemView::ShowGoal(const std::string& text, const std::string& picName, int progress, int target) {
  title->SetText(text);
  icon->SetSprite(GameLogic::LoadAsset("Task/" + picName));
  icon->SetNativeSize();
  progressTxt->SetText(fmt::format("{}/{}", progress, target));
  // Below the target the bar shows the fraction, so 30 of 40 gives 0.75; the cast avoids integer
  // division. At or past the target it is full, which also avoids dividing 0 by 0.
  progressSlider->SetValue(progress < target ? static_cast<float>(progress) / target : 1);
  go->ResetButton();
  go->SetActive(false);
}

void GoalItemView::ShowReward(GoalReward type, int amount, int rate) {
  rewardType = type;
  rewardNum = amount;
  // A type without an icon keeps the sprite that was there before.
  if (RewardIcons.contains(type)) rewardIcon->SetSprite(GameLogic::LoadAsset(RewardIcons.at(type)));
  rewards->SetText(fmt::format("+{}", amount));
  // The badge is for cash alone, even when another reward has a rate.
  more->SetActive(rate > 0 && type == GoalReward::Cash);
  moreTxt->SetText(fmt::format("{}%More", rate));
}

void GoalItemView::ShowCollectButton() { ShowButton("COLLECT", CollectFontSize, "kit/key-go"); }

void GoalItemView::ShowGoButton() { ShowButton("GO", GoFontSize, "kit/key-blue"); }

void GoalItemView::ShowButton(const std::string& label, float fontSize, std::string_view sprite) {
  go->SetActive(true);
  go->buttonTxt()->SetText(label);
  go->buttonTxt()->SetFontSize(fontSize);
  goFace->SetSprite(sprite);
}

void GoalItemView::PlayClaim(int cashBefore) {
  if (rewardType != GoalReward::Cash) {
    // Other rewards use the common reward display, which is handed the page refresh as its
    // callback.
    return GetRewordManager::Instance().ShowGetReword(static_cast<int>(rewardType), rewardNum, RefreshPage);
  }
  const Ref<TaskUIModule> screen = GetModule<TaskUIModule>();
  TopCanvasManager::Instance().PlayCoinFly(rewards, screen->GetGoldTransform(), screen->GetCashTxt(),
                                           rewardNum, OnCoinsLanded, TopCanvasManager::UsualCoinCount,
                                           cashBefore);
}
