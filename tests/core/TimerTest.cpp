/*
 * Runs the game's timers in virtual time and compares what their callbacks wrote into `notes`, in
 * order. Owned timers, frame timers and the countdown differ in what they do during background
 * time, at a time scale of zero and after their end, and each test pins one such difference. The
 * fixture is itself the owner of its timers, so they live as long as the test does.
 */
#include "core/CountDown.h"
#include "core/ZanTimer.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class TimerTest : public GameTest, public Object {
 protected:
  void SetUp() override { Start({.players = {"regular"}}); }

  Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  std::vector<std::string> notes;
};

TEST_F(TimerTest, ADelayWaitsOutTheBackgroundAndDiesWithItsOwner) {
  auto owner = std::make_unique<Object>();
  DOTimer::Delay(owner.get(), "close", 1, Note("orphaned"));
  DOTimer::Cancel(DOTimer::Delay(this, "close", 1, Note("cancelled")));
  const Ref<DOTimer> timer = DOTimer::Delay(this, "close", 1, Note("done"));
  // The owner goes before its second is up, so "orphaned" must never be noted.
  owner.reset();

  // If these 60 seconds counted, the one-second delay would be over at the first check, after only
  // 0.8 seconds of play.
  Do("background 60");
  Wait(0.8);
  EXPECT_THAT(notes, ElementsAre());
  Wait(2);
  EXPECT_THAT(notes, ElementsAre("done"));
  // The reference turns false once the timer has ended, so a held one needs a check before use.
  EXPECT_FALSE(timer);
}

TEST_F(TimerTest, ATimerOfNoLengthReportsFullProgressBeforeItEnds) {
  DOTimer::Drive(
      this, "", 0, [this](float progress) { notes.push_back(fmt::to_string(progress)); }, Note("done"));
  Wait(0.2);
  EXPECT_EQ(notes.front(), "1");
  EXPECT_EQ(notes.back(), "done");
}

TEST_F(TimerTest, ACallbackThatThrowsFiresOnceAndHoldsUpNoOther) {
  DOTimer::Delay(this, "", 0.1f, [] { throw Error("broken"); });
  // Due at the same moment as the one that throws, and still fired.
  DOTimer::Delay(this, "", 0.1f, Note("done"));
  Try("wait 1");
  EXPECT_EQ(Faults::Count(), 1);
  EXPECT_EQ(TakeFault(), "broken");
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TimerTest, ACountDownRunsOnInTheBackgroundAndIsReplacedOnlyWhenFarOff) {
  GameEvent<const std::string&> update;
  GameEvent<> over;
  std::string shown;
  update.AddListener(this, [&](const std::string& text) { shown = text; });
  over.AddListener(this, Note("over"));

  CountDown countDown("test", update, over);
  countDown.Run(630);
  Do("background 5 minutes");
  Wait(0.1);
  // 630 seconds less the 300 in the background leave 330, or 05:30, and the first moments of play
  // bring that just below.
  EXPECT_THAT(shown, testing::StartsWith("05:2"));

  const Ref<DOTimer> first = countDown.Timer();
  // About 329 seconds are left, so 335 is close enough to keep the running timer, while 400 is
  // some 70 seconds off and starts a new one.
  countDown.Run(335);
  EXPECT_TRUE(first);
  countDown.Run(400);
  EXPECT_FALSE(first);
  Do("background 1 hours");
  Wait(1);
  EXPECT_EQ(shown, "00:00");
  EXPECT_THAT(notes, ElementsAre("over"));
}

TEST_F(TimerTest, ASecondListenerJoinsARunningTimerWithoutDisplacingTheFirst) {
  std::vector<float> first, second;
  const Ref<DOTimer> timer = DOTimer::createTimer(this, "racetime");
  timer->startTiming(1, Note("first done"),
                     {.updatatime = [&](DOTimer&, float progress) { first.push_back(progress); }});
  Wait(0.5);
  timer->SetAction(
      this, [this](DOTimer&) { notes.push_back("second done"); },
      [&](DOTimer&, float progress) { second.push_back(progress); });
  // While this flag is false the second listener gets no progress. Setting it to true, despite its
  // name, lets the updates through.
  timer->StopUpdateAction = false;
  Wait(0.2);
  EXPECT_TRUE(second.empty());
  timer->StopUpdateAction = true;
  Wait(1);
  // The listener that joined later is told of the end first.
  EXPECT_THAT(notes, ElementsAre("second done", "first done"));
  ASSERT_FALSE(second.empty());
  EXPECT_GT(first.size(), second.size());
  EXPECT_EQ(second.back(), 1);
}

TEST_F(TimerTest, AFrameTimerThatHasEndedRunsAgainWhenRestarted) {
  const Ref<ZanTimer> timer = ZanTimer::RegisterOnceTime(this, 0.2f, Note("fired"));
  Wait(0.5);
  // Unlike a finished DOTimer, this one stays reachable after its end, which is what makes Restart
  // possible.
  ASSERT_TRUE(timer);
  EXPECT_TRUE(timer->IsDone());
  timer->Restart();
  Wait(0.5);
  EXPECT_THAT(notes, ElementsAre("fired", "fired"));
}

TEST_F(TimerTest, FrameTimersFireInOrderAndIgnoreTheTimeScale) {
  Clock::SetTimeScale(0);
  ZanTimer::RegisterOnceTime(this, 0.5f, Note("first"));
  ZanTimer::RegisterOnceTime(this, 0.5f, Note("second"));
  ZanTimer::RegisterOnceTime(this, 0.5f, Note("cancelled"))->Cancel();
  ZanTimer::RepeaterTime(this, 0.7f, Note("again"));
  DOTimer::Delay(this, "", 0.1f, Note("stopped"));
  // Long enough for the repeater to fire at 0.7 and 1.4 seconds but not at 2.1. The DOTimer
  // follows the time scale of zero and never gets to "stopped".
  Wait(1.5);
  EXPECT_THAT(notes, ElementsAre("first", "second", "again", "again"));
}

}  // namespace
