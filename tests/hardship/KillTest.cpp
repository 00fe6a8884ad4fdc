/*
 * Runs the game as a chain of child processes that get killed, and checks in the next one that the
 * save files have kept what was earned and paid for. One test kills at random moments over many
 * lives; the others take a single action and kill it at one write after another, until a run
 * outlives it. Expected values pass from life to life through shared memory, which must be mapped
 * before the fork. The players list is emptied after a folder's first life, so that later lives
 * read what the killed one left.
 */
#include <gmock/gmock.h>

#include "core/GameConfig.h"
#include "data/save/DataMng.h"
#include "data/save/OtherData.h"
#include "data/save/PlayerData.h"
#include "data/save/StatData.h"
#include "drive/Player.h"
#include "hardship/Lives.h"
#include "live/race/WeekendActivityData.h"
#include "live/wordday/WordDayData.h"
#include "platform/desktop/StoreLedger.h"
#include "play/board/LoadTestDta.h"
#include "services/account/CloudSaveLogic.h"
#include "shop/store/IAPLogic.h"
#include "ui/TSUIManager.h"

namespace {

using drive::Driver;
using Lives::Do;

// It holds more than play ever gives between two lives.
constexpr char Pack[] = "itemPack4";
// CheckPromises expects these for each payment, so they must match what the store gives for Pack.
constexpr int PackCoins = 5000, PackSuperHints = 10;

// What the next life must find.
struct Promises {
  int level = 0;
  // The balances when the store had been paid so many times. This player spends neither.
  int payments = 0, coins = 0, superHints = 0;
  // Live turns an action's index into one of these, so Playing, Buying and Syncing must keep the
  // order of its array. Count is the size of the tally.
  enum Doing { Starting, Playing, Buying, Syncing, Count } doing = Starting;
};

// The ledger's last number serves as the count of payments so far, so the difference of two
// readings gives those in between.
int Payments() { return platform::desktop::StoreLedger::Load().lastNumber; }

// The exception makes the life end as Failed, which the test's own process then reports.
void Require(bool holds, std::string_view promise) {
  if (!holds) throw Error("expected that {}", promise);
}

void Await(const AnyTask& task) {
  Require(drive::Player::WaitUntil([&] { return task.IsDone(); }, 60), "the request ends");
}

void Play(Driver& driver) { Do(driver, {"play 1", "board"}); }

void Buy(Driver& driver) {
  const Task<bool> purchase = IAPLogic::Instance().Buy(Pack);
  Do(driver, {"until target StoreBuy", "tap StoreBuy"});
  Await(purchase);
  Require(purchase.Result(), "the pack is sold");
}

// The copy is fresh, so loading it takes nothing away.
void SaveAndLoad(Driver& driver) {
  CloudSaveLogic& cloud = CloudSaveLogic::Instance();
  Await(cloud.openCloudDataSelectUI(true));
  Await(cloud.saveToCloud());
  Await(cloud.openCloudDataSelectUI(false));
  // The reference turns empty once the old scene is gone, which is how the load is known to have
  // taken place.
  const Ref<Node> oldScene = TSUIManager::Instance().GetNode();
  cloud.loadFromCloud();
  Do(driver, {"wait 1", "board"});
  Require(!oldScene, "the copy is loaded");
}

// One run of the player who gets killed. Live first checks what earlier lives promised, unless it
// is to die at the start, and then acts until it is killed. CheckPromises alone serves the last
// life.
class Life {
 public:
  Life(Driver& driver, Promises& promises) : driver_(driver), promises_(promises) {}

  // One life in six dies while it starts, with whatever the last one left undone.
  void Live() {
    promises_.doing = Promises::Starting;
    if (Below(6) == 0) {
      Doom(4, 60'000);
      Do(driver_, {"wait 1"});
      Lives::Die();
    }
    // The checks come before the doom is set, so a kill cannot cut them short.
    CheckPromises();
    Doom(40, 600'000);
    for (int actions = 0; actions < 6; ++actions) {
      // Set before the action begins, so that a kill is counted under what it interrupted.
      // Below(3) gives 0 to 2, hence Playing to Syncing, and the subtraction turns that back into
      // the array's index.
      promises_.doing = static_cast<Promises::Doing>(Promises::Playing + Below(3));
      std::array{Play, Buy, SaveAndLoad}[promises_.doing - Promises::Playing](driver_);
      // Updated only once the action has ended; a kill midway leaves the older promise standing.
      promises_.level = PlayerData::Get().Level;
    }
    // A life that outlasts its doom is killed here, since the test expects each one but the last
    // to end as Killed.
    Lives::Die();
  }

  void CheckPromises() {
    Lives::CheckSaveFiles();
    Do(driver_, {"wait 1"});
    Lives::CheckSaveFiles();
    // The reference follows the live record, whereas `level` below is a copy from before the board
    // is played.
    const PlayerData& player = PlayerData::Get();
    // With 2 payments promised and 3 in the ledger, one pack came since, so at least 5000 coins
    // and 10 super hints more are due.
    const int paidSince = Payments() - promises_.payments, level = player.Level;
    Require(level >= promises_.level, "the level never goes back");
    Require(player.Cash >= promises_.coins + paidSince * PackCoins, "no coins that were paid for are lost");
    Require(player.SuperHintNum >= promises_.superHints + paidSince * PackSuperHints,
            "no items that were paid for are lost");
    Play(driver_);
    Require(player.Level == level + 1, "the board can be finished");
    // Balances and the count of payments are taken together here, so that what is bought later
    // shows up as paidSince in the next check.
    promises_ = {player.Level, Payments(), player.Cash, player.SuperHintNum};
  }

 private:
  int Below(int limit) { return static_cast<int>(driver_.Dice()() % limit); }

  // Time alone would seldom strike between two saves, which is where the harm is.
  void Doom(int withinWrites, int withinMicroseconds) {
    // The 1 is needed because a count of zero means no kill at all: a limit of 4 strikes at write
    // 1 to 4.
    if (Below(2) == 0) return Lives::DieAtWrite(1 + Below(withinWrites));
    Lives::DieAfter(std::chrono::microseconds(Below(withinMicroseconds)));
  }

  Driver& driver_;
  Promises& promises_;
};

class KillTest : public testing::Test {
 protected:
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(folder_);
  }

  static int FromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? Strings::Parse<int>(text).value() : usual;
  }

  // QUILLMERE_SEED chooses the edition, whose store restores in its own way.
  const int seed_ = FromEnvironment("QUILLMERE_SEED", 1);
  Path folder_ = Files::MakeTemporaryFolder();
  drive::Setup setup_{
      .players = {"regular"},
      .game = {.dataDir = folder_, .edition = std::array{"amazon", "gp", "apple"}[seed_ % 3]}};
};

// QUILLMERE_KILLS and QUILLMERE_SEED make it the long run. Lives are hours apart, so seasons come and go.
TEST_F(KillTest, NoKillLosesProgressOrAPurchase) {
  const int kills = FromEnvironment("QUILLMERE_KILLS", 6), seed = seed_;
  Promises& promises = Lives::Shared<Promises>();
  ASSERT_EQ(Lives::Run(setup_, Lives::SignIn), Lives::End::Finished);
  setup_.players.clear();

  std::array<int, Promises::Count> killsWhile{};
  DateTime now = DateTime::ParseIso(setup_.now).value();
  // One life more than there are kills: the last only checks, and must finish.
  for (int life = 0; life <= kills; ++life) {
    now = now.AddHours(3);
    setup_.now = now.ToString("yyyy-MM-dd") + "T" + now.ToString("HH:mm:ss");
    // Each life gets its own seed, and runs with different seeds stay apart for a million lives:
    // life 3 of seed 2 has 2000003.
    setup_.seed = seed * 1'000'000 + life;
    const bool isLast = life == kills;
    const Lives::End end = Lives::Run(setup_, [&](Driver& driver) {
      isLast ? Life(driver, promises).CheckPromises() : Life(driver, promises).Live();
    });
    ASSERT_EQ(end, isLast ? Lives::End::Finished : Lives::End::Killed)
        << "life " << life << ", in " << folder_;
    if (!isLast) ++killsWhile[promises.doing];
  }
  fmt::print("{} kills (starting, playing, buying, syncing: {}); level {}, {} purchases\n", kills,
             fmt::join(killsWhile, ", "), promises.level, promises.payments);
}

TEST_F(KillTest, ACloudLoadIsWholeOrNotAtAll) {
  constexpr char Copy[] =
      R"({"PlayerData": {"Level": 77}, "StatData": {"HintNum": 77}, "WordDayData": {"TotalPlayedTimes": 77}})";
  Lives::End end = Lives::End::Killed;
  // Each round kills one write later on a new folder, and the round that survives SetAllData is
  // the last.
  for (int write = 1; end == Lives::End::Killed; ++write) {
    setup_.game.dataDir = folder_ / std::to_string(write);
    setup_.players = {"regular"};
    end = Lives::Run(setup_, [&](Driver&) {
      DataMng& store = DataMng::Instance();
      Lives::DieAtWrite(write);
      store.SetAllData(Copy);
    });
    ASSERT_NE(end, Lives::End::Failed);

    setup_.players.clear();
    const auto check = [&](Driver&) {
      const int loaded = (PlayerData::Get().Level == 77) + (StatData::Get().HintNum == 77) +
                         (WordDayData::Get().TotalPlayedTimes == 77);
      // A kill may leave all three records loaded or none, but a load that finished must show all
      // three.
      Require(loaded == 3 || (loaded == 0 && end == Lives::End::Killed), "the records are all of one player");
      // A level above the copy's 77 would be overwritten if the next life applied the copy again.
      PlayerData::Get().Level = 78;
      PlayerData::Get().Save();
    };
    ASSERT_EQ(Lives::Run(setup_, check), Lives::End::Finished) << "killed at write " << write;
    const auto checkLater = [](Driver&) {
      Require(PlayerData::Get().Level == 78, "the copy is loaded only once");
    };
    ASSERT_EQ(Lives::Run(setup_, checkLater), Lives::End::Finished);
  }
}

// Kills `act` just before each of its writes in turn, past the first `skip`, each time on a fresh copy of the
// same start; `check` must then find the next life sound. The last run is the one that `act` lives through.
void KillAtEachWrite(drive::Setup setup, const Path& folder, const std::function<void(Driver&)>& prepare,
                     const std::function<void(Driver&)>& act, const std::function<void(Driver&)>& check,
                     int skip = 0) {
  // Each round starts anew with these, since the list is emptied for the checking life.
  const std::vector<std::string> players = setup.players;
  Lives::End end = Lives::End::Killed;
  int write = skip + 1;
  // With skip 0 and three kills, run 4 finishes and the loop still adds one, leaving 5; hence the
  // 2 taken off when the kills are printed.
  for (; end == Lives::End::Killed; ++write) {
    setup.game.dataDir = folder / std::to_string(write);
    setup.players = players;
    end = Lives::Run(setup, [&](Driver& driver) {
      prepare(driver);
      // The count starts here, after `prepare` has returned, so its own writes are not numbered.
      Lives::DieAtWrite(write);
      act(driver);
    });
    ASSERT_NE(end, Lives::End::Failed) << "killed at write " << write;
    setup.players.clear();
    ASSERT_EQ(Lives::Run(setup, check), Lives::End::Finished) << "after the kill at write " << write;
  }
  // The last run was not killed.
  fmt::print("{} kills during a {} ({})\n", write - skip - 2, folder.filename().string(), setup.game.edition);
}

int LockedCells() {
  return static_cast<int>(std::ranges::count_if(LoadTestDta::Instance().WordItemDataList,
                                                [](const auto& cell) { return cell->IsLock; }));
}

struct Stock {
  int coins = 0, hints = 0, superHints = 0;
  static Stock Now() {
    const PlayerData& player = PlayerData::Get();
    return {player.Cash, player.HintNum, player.SuperHintNum};
  }
  bool operator==(const Stock&) const = default;
};

TEST_F(KillTest, AHintIsPaidTogetherWithItsLetters) {
  struct Case {
    const char* name;
    const char* button;
    const char* player;
  };
  for (const Case& hint :
       {Case{"hint", "TsBtn", "regular"}, Case{"super hint", "FireBtn", "regular"},
        Case{"hint for coins", "TsBtn", R"({"extends": "regular", "PlayerData": {"HintNum": 0}})"}}) {
    struct Before {
      Stock stock;
      int letters = 0;
    }& before = Lives::Shared<Before>();
    setup_.players = {hint.player};
    KillAtEachWrite(
        setup_, folder_ / hint.name,
        [&](Driver& driver) {
          Do(driver, {"board"});
          before = {Stock::Now(), LockedCells()};
        },
        [&](Driver& driver) { Do(driver, {fmt::format("tap {}", hint.button), "wait 2"}); },
        [&](Driver& driver) {
          Do(driver, {"board", "wait 1"});
          // The kill may come before or after the payment, so both outcomes pass, provided that
          // stock and letters changed together.
          const bool isPaid = Stock::Now() != before.stock;
          const int letters = LockedCells() - before.letters;
          Require(isPaid == (letters > 0), "a hint's letters are on the board exactly when it is paid for");
          Require(letters <= 3, "one hint gives no more than its letters");
        });
  }
}

TEST_F(KillTest, APurchaseIsGrantedOnce) {
  struct Case {
    const char* product;
    int coins;
  };
  for (const Case& product : {Case{Pack, PackCoins}, Case{"noAd2", 0}, Case{"goldenTicket2", 0}}) {
    struct Before {
      int coins = 0, payNum = 0, payments = 0;
    }& before = Lives::Shared<Before>();
    KillAtEachWrite(
        setup_, folder_ / fmt::format("purchase of {}", product.product),
        [&](Driver& driver) {
          Do(driver, {"wait 2"});
          before = {PlayerData::Get().Cash, StatData::Get().PayNum, Payments()};
        },
        [&](Driver& driver) {
          const Task<bool> purchase = IAPLogic::Instance().Buy(product.product);
          Do(driver, {"until target StoreBuy", "tap StoreBuy"});
          Await(purchase);
          Do(driver, {"wait 1"});
        },
        [&](Driver& driver) {
          Do(driver, {"wait 3"});
          // Either 0 or 1, depending on whether the kill came before the ledger had the payment.
          // The goods must agree with it, even if this life had to hand them over.
          const int paid = Payments() - before.payments;
          Require(StatData::Get().PayNum - before.payNum == paid, "each payment is counted once");
          Require(PlayerData::Get().Cash == before.coins + paid * product.coins, "the goods are given once");
        });
  }
}

TEST_F(KillTest, AMembershipsFirstGiftIsPaidOnceItArrives) {
  using namespace GameConfig::Membership;
  Stock& before = Lives::Shared<Stock>();
  setup_.game.assignments = {"SubscriptionName=membership"};
  KillAtEachWrite(
      setup_, folder_ / "membership",
      [&](Driver& driver) {
        // From the board, since "board" deals with whatever opens first, such as Apple's tracking prompt.
        Do(driver, {"board", "tap ShopBtn", "wait 2", R"(tap "JOIN")", "wait 1", "tap BuyBtn",
                    "until target StoreBuy"});
        before = Stock::Now();
      },
      [](Driver& driver) { Do(driver, {"tap StoreBuy", "until target Collect"}); },
      [&](Driver& driver) {
        Do(driver, {"wait 3"});
        const bool isMember = PlayerData::Get().IsMembership();
        Require(isMember == OtherData::Get().IsGetFirstSubscriptionGift, "a member has had the first gift");
        // A member's start may bring the day's coins too.
        const int daily = OtherData::Get().LastGetSubscriptionTimeDR == DateTime() ? 0 : EveryDayCash;
        // `none` is all zeros, so without a membership the balances must be exactly the old ones.
        const Stock gift{FirstCash + daily, FirstHintNum, FirstSuperHintNum}, none;
        const Stock& paid = isMember ? gift : none;
        Require(Stock::Now() == Stock{before.coins + paid.coins, before.hints + paid.hints,
                                      before.superHints + paid.superHints},
                "the gift is paid once, and only to a member");
      });
}

TEST_F(KillTest, TheLastCelebrationLosesNoRaceChest) {
  setup_.players = {"racer", R"({"WeekendActivityData": {"Score": 24}})"};
  setup_.now = "2027-01-09T12:00:00";
  struct Before {
    int level = 0, score = 0, writes = 0, coins = 0;
  }& before = Lives::Shared<Before>();
  const auto prepare = [&](Driver& driver) {
    Do(driver, {"board"});
    before.level = PlayerData::Get().Level;
    before.score = WeekendActivityData::Get().Score;
  };
  const auto finish = [](Driver& driver) { Do(driver, {"solve", "until screen Settlement", "wait 3"}); };
  // Once without a kill, for what the level earns and for where its last letter lands.
  setup_.game.dataDir = folder_ / "whole";
  ASSERT_EQ(Lives::Run(setup_,
                       [&](Driver& driver) {
                         prepare(driver);
                         const int start = Lives::WritesSoFar();
                         Do(driver, {"solve"});
                         // Only the writes of solving count, as KillAtEachWrite also begins its
                         // numbering after `prepare`.
                         before.writes = Lives::WritesSoFar() - start;
                         Do(driver, {"until screen Settlement", "wait 3"});
                         before.coins = PlayerData::Get().Cash;
                       }),
            Lives::End::Finished);

  // If solving made 40 writes, 28 are skipped and the first kill is at write 29; with 12 or fewer,
  // none are skipped.
  constexpr int WritesOfTheLastLetters = 12;
  KillAtEachWrite(
      setup_, folder_ / "last celebration", prepare, finish,
      [&](Driver& driver) {
        Do(driver, {"wait 1"});
        if (PlayerData::Get().Level == before.level) {
          Require(WeekendActivityData::Get().Score == before.score,
                  "an unfinished level has earned no points");
          // A board that was full ends as it resumes.
          Do(driver, {"board"});
          // Asked again, because opening the board may already have ended the level; only one
          // still unfinished needs solving.
          if (PlayerData::Get().Level == before.level) Do(driver, {"solve"});
          Do(driver, {"until screen Settlement", "wait 3"});
        }
        const WeekendActivityData& race = WeekendActivityData::Get();
        Require(PlayerData::Get().Level == before.level + 1, "the level is won once");
        Require(race.Score > before.score && race.GetRewardIndex == 0,
                "the chest that the level reached is paid");
        // Equality with the run that was not killed catches both a reward lost and one paid twice.
        Require(PlayerData::Get().Cash == before.coins, "what the level earned is paid once");
      },
      std::max(0, before.writes - WritesOfTheLastLetters));
}

}  // namespace
