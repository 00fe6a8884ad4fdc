/*
 * Checks the two wheels: the race wheel, which costs tickets, and the lucky wheel, whose prize may
 * need a video. Some tests spin a WeekendLottery without a screen to see what it books in the race
 * record. The others play the wheel and compare three things: the label it stops on, the saved
 * balance and what the coin counters were told. StartRace and SpinLuckyWheelTo bring the game to
 * the board first, so that closing a wheel returns there.
 */
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/tables/RewardTables.h"
#include "live/race/RaceRules.h"
#include "live/race/WeekendActivityData.h"
#include "live/wheels/LuckSpinRewardGetUIModule.h"
#include "live/wheels/LuckySpin.h"
#include "live/wheels/WeekendTicketModule.h"
#include "live/wheels/WheelrewardUIModule.h"
#include "play/BattleData.h"
#include "play/board/GameLogicCtrl.h"
#include "support/GameTest.h"

namespace {

std::string LabelUnderPointer(const Ref<Wheel>& wheel) {
  const std::vector<Ref<Node>> slots = wheel->GetNode()->Find("ItemList")->Children();
  // The pointer is at the top, so the slot with the highest label is the one under it. The check
  // of x below makes sure the wheel stopped in the middle of that slot.
  const auto height = [](const Ref<Node>& slot) { return slot->Find("Label")->CanvasPosition().y; };
  const Ref<Node> label = std::ranges::max(slots, {}, height)->Find("Label");
  EXPECT_NEAR(label->CanvasPosition().x, 0, 1);
  return label->Get<Text>()->GetText();
}

class WheelTest : public GameTest, public Object {
 protected:
  void StartRace(int tickets) {
    Start({.now = "2027-01-09T10:00:00", .players = {"regular"}});
    Do("board");
    WeekendActivityData::Get().TicketNum = tickets;
  }

  // Opens lucky wheels until one has drawn that way of claiming, and stops it.
  void SpinLuckyWheelTo(LuckySpin::Claim claim) {
    Start({.players = {"regular", R"({"OtherData": {"FirstOpenLuckSpin": false}})"}});
    Do("board");
    int seed = 0;
    // Tries seeds 1, 2, 3 and so on until a draw has the wanted claim. The count is reset after
    // each try, the successful one included, so the real wheel starts from the same state as the
    // trial.
    for (bool isFound = false; !isFound; OtherData::Get().LastShowCount = 0) {
      Random::Seed(++seed);
      isFound = LuckySpin::Draw().Result().GetMethod == claim;
    }
    // Seeding again makes the opened wheel repeat the draw just found. That holds only while
    // nothing else takes a random number in between.
    Random::Seed(seed);
    Do("open WheelrewardUI");
    Wait(1);
    Do("tap TapStop");
  }

  static int OpenCells() {
    return std::ranges::count_if(GameLogicCtrl::Get().WordItemCtrlList,
                                 [](const auto& cell) { return cell->IsEmpty(); });
  }
};

TEST_F(WheelTest, TheRaceWheelStopsOnWhatItPaysSpinAfterSpin) {
  constexpr int Spins = 12;
  StartRace(Spins);
  Do("open WeekendTicketUI");
  const Ref<WeekendTicketView> view = GetModule<WeekendTicketModule>()->View;
  for (int spin = 0; spin < Spins; ++spin) {
    const int score = WeekendActivityData::Get().Score;
    // Reading the events here keeps earlier spins out of the way, so that the first reward read
    // below belongs to this spin.
    Do("events");
    Do("until target TapStop");
    Do("tap TapStop");
    const Json prize = Do("events WeekendActivitySpinReward")["events"].at(0);
    const int points = Do("record WeekendActivityData")["record"]["Score"].get<int>() - score;
    // A prize is of one kind. Points show as a rise in the score and the others as a field of the
    // event, so the sum is the one number that the wheel should display.
    const int paid =
        points + prize.value("RewardCash", 0) + prize.value("HintNum", 0) + prize.value("SuperHintNum", 0);

    Wait(3);
    EXPECT_EQ(LabelUnderPointer(view->wheel), std::to_string(paid));
    EXPECT_EQ(view->ShowDis->GetText(), std::to_string(paid));
    Do("tap CollectBtn");
  }
  EXPECT_EQ(WeekendActivityData::Get().TicketNum, 0);
}

TEST_F(WheelTest, PointsThatReachAStagePayItAtOnce) {
  StartRace(100);
  WeekendActivityData& race = WeekendActivityData::Get();
  WeekendLottery lottery;
  // One point below the first target of 25, so that the first points drawn reach it. Other prizes
  // leave GetALLRaceNum at 0 and the loop goes on.
  race.Score = 24;
  while (lottery.GetALLRaceNum == 0) lottery.Spin(WeekendTicketSpinBtnType::ShowTicket);
  ASSERT_EQ(lottery.CanShowGetRewardlist.size(), 1u);
  EXPECT_EQ(lottery.CanShowGetRewardlist[0]->TargetNum, 25);
  Do("expect record WeekendActivityData.GetRewardIndex 0");

  // Points that pass both remaining stages pay only the first of them.
  WeekendLotteryElement jackpot = *lottery.AllShowLotteryList.front();
  // A changed copy, so that the shared table keeps its values. The lottery holds only a pointer to
  // it, so the copy has to outlive the spin.
  jackpot.RewardType = WeekendLottery::BadgePoints;
  jackpot.RewardNum = 1000;
  lottery.AllShowLotteryList = {&jackpot};
  lottery.Spin(WeekendTicketSpinBtnType::ShowTicket);
  Do("expect record WeekendActivityData.GetRewardIndex 1");
}

TEST_F(WheelTest, TheStageForAScoreBeyondTheRangeIsTheOneAfterTheHighestScore) {
  StartRace(1);
  WeekendActivityData& race = WeekendActivityData::Get();
  // A table whose last stages lie either side of the highest score, as a future table might.
  std::vector<ProgressRewardElement*> stages;
  for (const ProgressRewardElement* stage : GameLogic::GetRewardElementsByType(race.Type)) {
    // These are the table's own rows, changed in place because the rules look the targets up
    // there.
    stages.push_back(const_cast<ProgressRewardElement*>(stage));
  }
  ASSERT_EQ(stages.size(), 3u);
  const int second = std::exchange(stages[1]->TargetNum, 10000);
  const int third = std::exchange(stages[2]->TargetNum, 30000);
  // With 5 more points the score is 20005, past the second target of 10000 and short of the third
  // of 30000. Stage index 1 is therefore the one to be paid.
  race.Score = 20000;
  race.GetRewardIndex = 0;
  race.FirstOpenSpin = false;

  WeekendLottery lottery;
  WeekendLotteryElement points = *lottery.AllShowLotteryList.front();
  points.RewardType =
      race.Type == WeekendActivityType::Badge ? WeekendLottery::BadgePoints : WeekendLottery::ComboPoints;
  points.RewardNum = 5;
  lottery.AllShowLotteryList = {&points};
  lottery.Spin(WeekendTicketSpinBtnType::ShowTicket);
  // The targets are restored before the checks, since a failing ASSERT leaves the test at once and
  // would hand the changed table on to later tests.
  stages[1]->TargetNum = second;
  stages[2]->TargetNum = third;
  EXPECT_EQ(race.Score, 20005);
  EXPECT_EQ(race.GetRewardIndex, 1);
  ASSERT_EQ(lottery.CanShowGetRewardlist.size(), 1u);
  EXPECT_EQ(lottery.CanShowGetRewardlist[0], stages[1]);
}

TEST_F(WheelTest, TheRaceWheelsCoinPopUpLeavesTheCountersToItsFlight) {
  StartRace(0);
  const auto rowOf = [](int type) {
    return *std::ranges::find(GetTable<WeekendLotteryTable>().GetAllElement(), type,
                              &WeekendLotteryElement::RewardType);
  };
  const Ref<LuckSpinRewardGetUIModule> popup = GetModule<LuckSpinRewardGetUIModule>();
  popup->StartModule();
  popup->InitWeekendTicketUI(rowOf(WeekendLottery::Hints));
  Wait(1);
  Do("tap LuckSpinRewardGetUI/Close");
  EXPECT_FALSE(popup->IsOpen());

  const WeekendLotteryElement coins = rowOf(WeekendLottery::Coins);
  std::vector<int> shown;
  GameEventManager::cashChangeAction.AddListener(this, [&](int cash) { shown.push_back(cash); });
  // As the spin pays: at once, for the counters to learn of it from the flight.
  PlayerData::Get().AddCash(coins.RewardNum, /*refreshall=*/false);
  // The balance before the spin, from which the pop-up counts up.
  BattleData::Instance().OldCash = 500;
  popup->StartModule();
  popup->InitWeekendTicketUI(coins);
  Wait(1);
  Do("tap WatchBtn");
  Do("watch");
  Do("until no shown LuckSpinRewardGetUI");
  // The spin has already paid RewardNum once, so the video adds only the rest: with 10 coins and a
  // factor of 2 the balance would go from 510 to 520. The counters hear of it once, with the final
  // sum.
  EXPECT_EQ(PlayerData::Get().Cash, 500 + coins.RewardNum * coins.Times);
  EXPECT_THAT(shown, testing::ElementsAre(500 + coins.RewardNum * coins.Times));
}

TEST_F(WheelTest, TheCountersCatchUpWhenTheRaceEndsUnderTheWheel) {
  StartRace(0);
  Do("open WeekendTicketUI");
  Wait(1);
  // As a stage's chest pays: silently, for the race screen to count up later.
  PlayerData::Get().AddCash(70, false);
  // An end equal to the beginning makes the race over at once. The next press notices it, closes
  // the wheel and lets the counters catch up with 500 + 70.
  WeekendActivityData::Get().EndTime = WeekendActivityData::Get().BeginTime;
  Do("tap TapStop");
  EXPECT_EQ(Screen(), "GameLogicCtrlPanel");
  Do("expect text 570");
}

TEST_F(WheelTest, ThePressAfterTheRaceEndsClosesTheWheelEvenMidSpin) {
  StartRace(2);
  Do("open WeekendTicketUI");
  Wait(1);
  Do("tap TapStop");
  Wait(0.5);
  WeekendActivityData::Get().EndTime = WeekendActivityData::Get().BeginTime;
  // The first press has spent a ticket and the wheel is still turning. This one has to close it
  // and spend nothing, which leaves one ticket of two.
  Do("tap TapStop");
  EXPECT_EQ(Screen(), "GameLogicCtrlPanel");
  EXPECT_EQ(WeekendActivityData::Get().TicketNum, 1);
  // Outlasts the abandoned spin, whose end must not bring up a reward over the board.
  Wait(3);
  EXPECT_EQ(Screen(), "GameLogicCtrlPanel");
}

TEST_F(WheelTest, LuckyCoinsCountOnceHoweverOftenTheyAreTapped) {
  SpinLuckyWheelTo(LuckySpin::CoinPopup);
  Do("until screen LuckSpinRewardGetUI");
  const Json prize = Do("events LuckySpinCoinOpen")["events"].at(0);
  // The multiple applies to the whole prize: 20 coins with a multiple of 3 would make 500 + 60.
  const int coins = prize["RewardCash"], total = 500 + coins * prize["RVMultiple"].get<int>();
  EXPECT_EQ(LabelUnderPointer(GetModule<WheelrewardUIModule>()->View->wheel), std::to_string(coins));

  Wait(1);
  Do("tap WatchBtn");
  Do("watch");
  Wait(0.5);
  // The video's coins are being paid while both buttons are pressed again. Neither press may add
  // to the total.
  Do("tap \"Collect\"");
  Do("tap WatchBtn");
  Do("until screen GameLogicCtrlPanel");
  EXPECT_EQ(PlayerData::Get().Cash, total);
  Do(fmt::format("expect text {}", total));
}

TEST_F(WheelTest, ALuckyHintIsUsedAtOnceAndCostsNothing) {
  SpinLuckyWheelTo(LuckySpin::Video);
  const int open = OpenCells();
  Do("until text \"Tap To Claim\"");
  Do("tap TapStop");
  Do("watch");
  Wait(4);
  EXPECT_LT(OpenCells(), open);
  // The hint goes straight to the board, as the fewer empty cells show. The stock of 6 hints and
  // the 500 coins must stay as they were.
  EXPECT_EQ(PlayerData::Get().HintNum + PlayerData::Get().SuperHintNum, 6);
  EXPECT_EQ(PlayerData::Get().Cash, 500);
}

TEST_F(WheelTest, AFreeHintNeedsNoVideo) {
  SpinLuckyWheelTo(LuckySpin::Free);
  const int open = OpenCells();
  Do("until text \"Tap To Claim\"");
  // The same steps as with a video but without watching one, so the cell can only be filled by the
  // tap itself.
  Do("tap TapStop");
  Wait(4);
  EXPECT_LT(OpenCells(), open);
}

}  // namespace
