#include "devtools/DebugTools.h"

#include "core/GameStart.h"
#include "data/remote/ABTestDebug.h"
#include "data/save/PlayerData.h"
#include "data/tables/IapShopTable.h"
#include "data/tables/RewardTables.h"
#include "devtools/Cheats.h"
#include "devtools/Shortcuts.h"
#include "devtools/gui/GuiLayer.h"
#include "live/bonus/DailyRewordModule.h"
#include "live/pass/BPGoldenShowRewardUIModule.h"
#include "live/pass/BattlePassData.h"
#include "live/race/MedalBoxGetModule.h"
#include "live/race/WeekendActivityData.h"
#include "live/wheels/WheelrewardUIModule.h"
#include "platform/IAdMediation.h"
#include "play/board/GameLogicCtrl.h"
#include "progression/cards/CardData.h"
#include "progression/cards/CardSetsUIModule.h"
#include "progression/goals/AchievementLogic.h"
#include "shop/store/IAPSDK.h"

namespace devtools {
namespace {

// Clear of the menu button.
constexpr Gui::Box ButtonBox{{220, 100}, {200, 300}};
constexpr Gui::Box WindowBox{{200, 500}, {1200, 1500}};
constexpr float RowGap = 46;
constexpr float SmallGap = 10;
constexpr int ToggleFingers = 5;
constexpr int FakePlayersPerKey = 20;

constexpr std::array NoYes{"否", "是"};
constexpr std::array Subscriptions{"membership2", "membership3", "membership4"};
constexpr std::array ShopLists{"不开启", "包含当前", "只包含下一个"};
constexpr std::array OfferStrategies{"小额随机", "根据最高金额"};
// The limited offers and the golden ticket.
constexpr std::array PackTypes{1, 2, 6};

void OpenChest() {
  const ProgressRewardElement* stage = GetTable<ProgressRewardTable>().GetElement(2);
  if (!stage) return;
  GetModule<MedalBoxGetModule>()->StartModule();
  GetModule<MedalBoxGetModule>()->Init(MedalBoxGetModule::EventChest, *stage, 0);
}

constexpr Shortcut Shortcuts[] = {
    {"A", [] { GetModule<DailyRewordModule>()->StartModule(); }},
    {"S", [] { GetModule<CardSetsUIModule>()->StartModule(); }},
    {"F1", [] { Cheats::AddWeekendPlayer(1, FakePlayersPerKey); }},
    {"F2", [] { Cheats::AddWeekendPlayer(2, FakePlayersPerKey); }},
    {"F3", [] { Cheats::AddWeekendPlayer(3, FakePlayersPerKey); }},
    {"F4", [] { Cheats::AddWeekendPlayer(4, FakePlayersPerKey); }},
    {"F5", [] { GetModule<WheelrewardUIModule>()->StartModule(); }},
    {"D", OpenChest},
    {"V", Cheats::SeedHonors},
    {"C", Cheats::ResetRaceGuides},
    {"I", [] { GetModule<BPGoldenShowRewardUIModule>()->StartModule(13); }},
    {"O", [] { Cheats::AddPassPoints(10); }},
};

// Anything but a number gives way to the stored value.
void NumberRow(const std::string& label, const std::string& name, std::string& text, int stored) {
  Gui::Label(label);
  Gui::TextField(name, text);
  if (!Strings::Parse<int>(text)) text = std::to_string(stored);
  Gui::EndRow(RowGap);
}

void ChoiceRow(const std::string& label, const std::string& name, int& choice,
               std::span<const char* const> options) {
  Gui::Label(label);
  Gui::Toolbar(name, choice, options);
  Gui::EndRow(RowGap);
}

}  // namespace

void DebugTools::OnStart() {
  if (!AppConfig::IsDebug()) return SetEnabled(false);
  showsButton_ = true;
  GuiLayer::Instance().OnGUI.AddListener(this, &DebugTools::OnGUI);
}

// Until start-up has finished there are no tables, and records could be saved under the wrong key.
void DebugTools::OnFrame() {
  if (!GameStart::HasFinished()) return;
  RunShortcuts(Shortcuts);
  if ((Input::IsKeyUp("G") && !Gui::IsTyping()) || Input::IsFingerDown(ToggleFingers))
    showsButton_ = !showsButton_;
}

void DebugTools::OnGUI() {
  if (!showsButton_ || !GameStart::HasFinished()) return;
  if (Gui::ButtonAt(ButtonBox, "GM", Color::Hex(0xFF0000))) {
    isOpen_ = !isOpen_;
    Reload();
  }
  if (!isOpen_) return;
  Gui::Window("GM", WindowBox, [this] {
    if (showsPacks_) return DrawPacks();
    DrawValues();
    DrawActions();
  });
}

void DebugTools::Reload() {
  const PlayerData& player = PlayerData::Get();
  cash_ = std::to_string(player.Cash);
  level_ = std::to_string(player.Level);
  cardChapterIndex_ = std::to_string(CardData::Get().ChapterGetIndex);
  isPayer_ = player.IsBought();
  hasNoAds_ = player.IsRemoveAd();
  hasPassNoAds_ = BattlePassData::Get().ActivityNoAd;
  hasBeginnerPack_ = ABTestDebug::IsIncludeBeginnerInShop();
  const auto chosen = std::find(Subscriptions.begin(), Subscriptions.end(), ABTestDebug::SubscriptionName());
  subscription_ = chosen == Subscriptions.end() ? -1 : static_cast<int>(chosen - Subscriptions.begin());
  shopList_ = static_cast<int>(ABTestDebug::SimplifiedIAPShopListStrategy());
  offerStrategy_ = static_cast<int>(ABTestDebug::SaleOfferStrategy());
  league_ = std::to_string(WeekendActivityData::Get().League);
  fakePlayers_ = passPoints_ = "10";
}

void DebugTools::DrawValues() {
  Gui::Space(50);
  if (Gui::Button("launchTestSuite")) platform::Get<platform::IAdMediation>().LaunchTestSuite();
  Gui::Space(50);
  NumberRow("金币数量:", "cash", cash_, PlayerData::Get().Cash);
  NumberRow("关卡存档id:", "level", level_, PlayerData::Get().Level);
  NumberRow("card章节:", "cardChapterIndex", cardChapterIndex_, CardData::Get().ChapterGetIndex);
  ChoiceRow("是否付费玩家:", "payer", isPayer_, NoYes);
  ChoiceRow("去广告:", "noAds", hasNoAds_, NoYes);
  ChoiceRow("Battlepass去广告:", "passNoAds", hasPassNoAds_, NoYes);
  ChoiceRow("开启那个订阅(空不开启):", "subscription", subscription_, Subscriptions);
  ChoiceRow("商店精简列表:", "shopList", shopList_, ShopLists);
  ChoiceRow("礼包推送:", "offers", offerStrategy_, OfferStrategies);
  ChoiceRow("是否提前开启礼包:", "beginnerPack", hasBeginnerPack_, NoYes);
  if (Gui::Button("设置属性")) Apply();
  Gui::EndRow(RowGap);
}

void DebugTools::Apply() const {
  PlayerData& player = PlayerData::Get();
  player.Cash = Strings::Parse<int>(cash_).value();
  player.Level = Strings::Parse<int>(level_).value();
  player.SetIsBought(isPayer_ == 1);
  player.SetIsRemoveAd(hasNoAds_ == 1);
  CardData::Get().ChapterGetIndex = Strings::Parse<int>(cardChapterIndex_).value();
  BattlePassData::Get().ActivityNoAd = hasPassNoAds_ == 1;
  ABTestDebug::SetIsIncludeBeginnerInShop(hasBeginnerPack_ == 1);
  if (subscription_ >= 0) ABTestDebug::SetSubscriptionName(Subscriptions[subscription_]);
  ABTestDebug::SetSaleOfferStrategy(static_cast<SaleOfferStrategy>(offerStrategy_));
  ABTestDebug::SetSimplifiedIAPShopListStrategy(static_cast<SimplifiedIAPShopListStrategy>(shopList_));
  player.Save();
}

void DebugTools::DrawActions() {
  const Ref<GameLogicCtrl> board = GetModule<GameLogicCtrl>();
  if (Gui::Button("炸弹功能") && board->IsOpen() && board->GamePlaying)
    StartRoutine(board->Remindtest(/*IsGm=*/true, /*isusecash=*/false, /*usecashnum=*/0));
  Gui::Space(20);
  if (Gui::Button("刷新每日任务")) AchievementLogic::Instance().GenDailyTaskList();
  if (Gui::Button("进入商店列表")) ListPacks();
  Gui::EndRow();

  if (Gui::Button("解锁所有卡牌功能")) Cheats::UnlockCards();
  if (Gui::Button("清理卡牌数据")) Cheats::ClearCards();
  Gui::EndRow(SmallGap);

  Gui::Label("加多少分:");
  Gui::TextField("passPoints", passPoints_);
  const std::optional<int> points = Strings::Parse<int>(passPoints_);
  if (Gui::Button("添加BattlePass分数") && points) Cheats::AddPassPoints(*points);
  Gui::EndRow(SmallGap);

  Gui::Label("阶段:");
  Gui::TextField("league", league_);
  Gui::Label("添加数量:");
  Gui::TextField("fakePlayers", fakePlayers_);
  const std::optional<int> league = Strings::Parse<int>(league_), count = Strings::Parse<int>(fakePlayers_);
  if (Gui::Button("添加") && league && count) Cheats::AddWeekendPlayer(*league, *count);
}

void DebugTools::ListPacks() {
  packs_ = GetTable<IapShopTable>().Where(
      [](const IapShopElement& row) { return std::ranges::count(PackTypes, row.Type) > 0; });
  showsPacks_ = true;
}

void DebugTools::DrawPacks() {
  if (Gui::Button("返回默认工具")) showsPacks_ = false;
  Gui::EndRow(SmallGap);
  Gui::ScrollView([this] {
    for (const IapShopElement* pack : packs_) {
      Gui::Label(fmt::format("礼包名字:{} 金币:{} 提示:{} 火箭:{}", pack->Name, pack->CashNum, pack->HintNum,
                             pack->SuperHintNum));
      if (Gui::Button(fmt::format("购买价格:{}", pack->Price))) IAPSDK::Instance().Buy(pack->Name).Detach();
      Gui::EndRow(SmallGap);
    }
  });
}

}  // namespace devtools
