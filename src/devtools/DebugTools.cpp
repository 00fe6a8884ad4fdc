/*
 * Draws a panel over the game and answers shortcut keys, both only once start-up has finished.
 * Values go round in a loop: Reload copies the records into text and index fields, DrawValues lets
 * them be edited, and Apply writes them back when its button is pressed. The buttons of
 * DrawActions and the shortcuts act at once instead. The flags nest: OpenGmManager shows the menu
 * button, isopengm opens the window under it, and IsShowShopPac swaps the window's content for the
 * list of offers.
 */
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

// The position is the value: 0 is no and 1 is yes, and Apply compares with 1.
constexpr std::array choose{"否", "是"};
// These texts are stored and compared as they stand, so they are more than labels: Reload looks
// the stored name up here and Apply writes the chosen one back.
constexpr std::array sbchoose{"membership2", "membership3", "membership4"};
// Apply casts the position in this list, and in the next one, straight to an enum. The order of
// the entries must therefore follow the enum's values.
constexpr std::array shopchoose{"不开启", "包含当前", "只包含下一个"};
constexpr std::array packchoose{"小额随机", "根据最高金额"};
// The limited offers and the golden ticket.
constexpr std::array PackTypes{1, 2, 6};

// Shows the chest with the row that GetElement(2) finds, and does nothing if the table has no such
// row. The module is started before Init hands it the stage.
void OpenChest() {
  const ProgressRewardElement* stage = GetTable<ProgressRewardTable>().GetElement(2);
  if (!stage) return;
  GetModule<MedalBoxGetModule>()->StartModule();
  GetModule<MedalBoxGetModule>()->Init(MedalBoxGetModule::EventChest, *stage, 0);
}

// The lambdas capture nothing, which lets them become the plain function pointers that Shortcut
// holds. TestLuckSpan also uses A, S and D, so where both components run, one key sets off both
// actions.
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
  // The text is mended in the same pass in which it was edited. Apply relies on this, since it
  // takes the parsed value without a check.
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
  // Without debug mode the component switches itself off before it subscribes, so OnGUI is not
  // called either.
  if (!AppConfig::IsDebug()) return SetEnabled(false);
  OpenGmManager = true;
  GuiLayer::Instance().OnGUI.AddListener(this, &DebugTools::OnGUI);
}

// Until start-up has finished there are no tables, and records could be saved under the wrong key.
void DebugTools::OnFrame() {
  if (!GameStart::HasFinished()) return;
  // Comes before the visibility toggle and does not look at it: the shortcuts work while the panel
  // is hidden.
  RunShortcuts(Shortcuts);
  // The key is ignored while a text field has the focus, or typing a G would hide the panel. The
  // touch with five fingers has no such condition.
  if ((Input::IsKeyUp("G") && !Gui::IsTyping()) || Input::IsFingerDown(ToggleFingers))
    OpenGmManager = !OpenGmManager;
}

void DebugTools::OnGUI() {
  if (!OpenGmManager || !GameStart::HasFinished()) return;
  if (Gui::ButtonAt(ButtonBox, "GM", Color::Hex(0xFF0000))) {
    isopengm = !isopengm;
    // Runs on opening and on closing alike, so edits that were not applied are lost when the
    // window is shut.
    Reload();
  }
  if (!isopengm) return;
  Gui::Window("GM", WindowBox, [this] { DrawWindow(); });
}

void DebugTools::DrawWindow() {
  if (IsShowShopPac) return DrawPacks();
  DrawValues();
  DrawActions();
}

// Fills every edit field from the records. It must run before the window is first drawn, and the
// menu button sees to that.
void DebugTools::Reload() {
  const PlayerData& player = PlayerData::Get();
  cash = std::to_string(player.Cash);
  level = std::to_string(player.Level);
  cardChapterIndex = std::to_string(CardData::Get().ChapterGetIndex);
  payplayerindex = player.IsBought();
  removeadindex = player.IsRemoveAd();
  BPremoveadindex = BattlePassData::Get().ActivityNoAd;
  shopopenlevelindex = ABTestDebug::IsIncludeBeginnerInShop();
  const auto chosen = std::find(sbchoose.begin(), sbchoose.end(), ABTestDebug::SubscriptionName());
  // The position of the stored name, or -1 if it is not in the list: "membership3" gives 1. With
  // -1 no option is chosen.
  sbindex = chosen == sbchoose.end() ? -1 : static_cast<int>(chosen - sbchoose.begin());
  shopindex = static_cast<int>(ABTestDebug::SimplifiedIAPShopListStrategy());
  packindex = static_cast<int>(ABTestDebug::SaleOfferStrategy());
  legaus = std::to_string(WeekendActivityData::Get().League);
  num = AddBattlepassScore = "10";
}

void DebugTools::DrawValues() {
  Gui::Space(50);
  if (Gui::Button("launchTestSuite")) platform::Get<platform::IAdMediation>().LaunchTestSuite();
  Gui::Space(50);
  NumberRow("金币数量:", "cash", cash, PlayerData::Get().Cash);
  NumberRow("关卡存档id:", "level", level, PlayerData::Get().Level);
  NumberRow("card章节:", "cardChapterIndex", cardChapterIndex, CardData::Get().ChapterGetIndex);
  ChoiceRow("是否付费玩家:", "payer", payplayerindex, choose);
  ChoiceRow("去广告:", "noAds", removeadindex, choose);
  ChoiceRow("Battlepass去广告:", "passNoAds", BPremoveadindex, choose);
  ChoiceRow("开启那个订阅(空不开启):", "subscription", sbindex, sbchoose);
  ChoiceRow("商店精简列表:", "shopList", shopindex, shopchoose);
  ChoiceRow("礼包推送:", "offers", packindex, packchoose);
  ChoiceRow("是否提前开启礼包:", "beginnerPack", shopopenlevelindex, choose);
  // Stands after the number rows, so that by the time Apply runs each of them has replaced text
  // that is not a number.
  if (Gui::Button("设置属性")) Apply();
  Gui::EndRow(RowGap);
}

// Needs cash, level and cardChapterIndex to hold numbers, because value() throws on an empty
// optional. NumberRow keeps them so.
void DebugTools::Apply() const {
  PlayerData& player = PlayerData::Get();
  player.Cash = Strings::Parse<int>(cash).value();
  player.Level = Strings::Parse<int>(level).value();
  player.SetIsBought(payplayerindex == 1);
  player.SetIsRemoveAd(removeadindex == 1);
  CardData::Get().ChapterGetIndex = Strings::Parse<int>(cardChapterIndex).value();
  BattlePassData::Get().ActivityNoAd = BPremoveadindex == 1;
  ABTestDebug::SetIsIncludeBeginnerInShop(shopopenlevelindex == 1);
  // With nothing chosen the index is -1, which must not reach the array; the stored subscription
  // then stays as it is.
  if (sbindex >= 0) ABTestDebug::SetSubscriptionName(sbchoose[sbindex]);
  ABTestDebug::SetSaleOfferStrategy(static_cast<SaleOfferStrategy>(packindex));
  ABTestDebug::SetSimplifiedIAPShopListStrategy(static_cast<SimplifiedIAPShopListStrategy>(shopindex));
  player.Save();
}

void DebugTools::DrawActions() {
  const Ref<GameLogicCtrl> board = GetModule<GameLogicCtrl>();
  // The button is called first because the call also draws it. Behind the other tests it would
  // vanish whenever no game is being played.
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
  Gui::TextField("passPoints", AddBattlepassScore);
  // Parsed on each pass and, unlike in NumberRow, not corrected: with text that is not a number
  // the button simply does nothing.
  const std::optional<int> points = Strings::Parse<int>(AddBattlepassScore);
  if (Gui::Button("添加BattlePass分数") && points) Cheats::AddPassPoints(*points);
  Gui::EndRow(SmallGap);

  Gui::Label("阶段:");
  Gui::TextField("league", legaus);
  Gui::Label("添加数量:");
  Gui::TextField("fakePlayers", num);
  const std::optional<int> league = Strings::Parse<int>(legaus), count = Strings::Parse<int>(num);
  if (Gui::Button("添加") && league && count) Cheats::AddWeekendPlayer(*league, *count);
}

// Keeps pointers to the table's own rows, not copies, so the table must outlive the list. The
// choice is made once, on entering the page, and not on each pass.
void DebugTools::ListPacks() {
  packgeList = GetTable<IapShopTable>().Where(
      [](const IapShopElement& row) { return std::ranges::count(PackTypes, row.Type) > 0; });
  IsShowShopPac = true;
}

void DebugTools::DrawPacks() {
  // The flag takes effect in the next pass; this one still draws the list to its end.
  if (Gui::Button("返回默认工具")) IsShowShopPac = false;
  Gui::EndRow(SmallGap);
  Gui::ScrollView([this] {
    for (const IapShopElement* pack : packgeList) {
      Gui::Label(fmt::format("礼包名字:{} 金币:{} 提示:{} 火箭:{}", pack->Name, pack->CashNum, pack->HintNum,
                             pack->SuperHintNum));
      // The purchase runs on as a detached task, so drawing does not wait for it.
      if (Gui::Button(fmt::format("购买价格:{}", pack->Price))) IAPSDK::Instance().Buy(pack->Name).Detach();
      Gui::EndRow(SmallGap);
    }
  });
}

}  // namespace devtools
