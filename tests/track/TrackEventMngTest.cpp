/*
 * Drives the shared event bus with witnesses that each add a letter to one string, so the string
 * records who was called and in what order. Tests add listeners with a priority, trigger records,
 * and compare the string or the captured log. The bus is a singleton, so the fixture empties it
 * after each test.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "track/AppEvents.h"
#include "track/CoreEvents.h"
#include "track/LevelEvents.h"
#include "track/ShopEvents.h"
#include "track/TrackEventMng.h"

namespace {

using enum TrackPriority;
using testing::Contains;
using testing::ElementsAre;

// Offers two shapes of listener: OnScreen takes the record and Note does without it.
struct Witness : Object {
  Witness(std::string& heard, char name) : heard(heard), name(name) {}
  void OnScreen(const ScreenTrackEvent&) { Note(); }
  void Note() { heard += name; }

  std::string& heard;
  char name;
};

class TrackEventMngTest : public testing::Test, public Object {
 protected:
  void TearDown() override { bus.RemoveAllEventListener(); }

  TrackEventMng& bus = TrackEventMng::Instance();
  // Declared before the witnesses, which keep a reference to it, so it is destroyed after them.
  std::string heard;
  Witness a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'}, d{heard, 'd'};
  LogCapture log;
};

TEST_F(TrackEventMngTest, HighListenersRunLatestFirstThenLowOnesInOrder) {
  bus.AddEventListener(&c, &Witness::OnScreen, Low);
  bus.AddEventListener(&a, &Witness::OnScreen, High);
  bus.AddEventListener<ScreenTrackEvent>(&d, &Witness::Note, Low);
  bus.AddEventListener(TrackEventType::Screen, &b, &Witness::Note, High);
  // c already listens with this method, so this call neither adds it twice nor lifts it out of the
  // Low group.
  bus.AddEventListener(&c, &Witness::OnScreen, High);
  ScreenTrackEvent{}.Trigger();
  EXPECT_EQ(heard, "bacd");
}

TEST_F(TrackEventMngTest, RemovedAndDestroyedListenersAreNotCalled) {
  const ScreenTrackEvent record;
  bus.RemoveEventListener(TrackEventType::Screen, &a, &Witness::OnScreen);
  EXPECT_FALSE(bus.DispatchEvent(TrackEvent(record)));

  auto gone = std::make_unique<Witness>(heard, 'x');
  bus.AddEventListener(&a, &Witness::OnScreen, Low);
  bus.AddEventListener(gone.get(), &Witness::OnScreen, Low);
  bus.RemoveEventListener(TrackEventType::Screen, &a, &Witness::OnScreen);
  gone.reset();
  // The result is true though neither listener is left to call; the dispatch above, with nothing
  // added, gave false.
  EXPECT_TRUE(bus.DispatchEvent(TrackEvent(record)));
  EXPECT_EQ(heard, "");
}

TEST_F(TrackEventMngTest, ADispatchFollowsTheListAsListenersComeAndGo) {
  const auto rearrange = [&] {
    heard += '>';
    bus.RemoveEventListener(TrackEventType::Screen, &c, &Witness::OnScreen);
    bus.AddEventListener(&d, &Witness::OnScreen, Low);
    bus.AddEventListener(&a, &Witness::OnScreen, High);
  };
  bus.AddEventListener<ScreenTrackEvent>(this, rearrange, Low);
  bus.AddEventListener(&b, &Witness::OnScreen, Low);
  bus.AddEventListener(&c, &Witness::OnScreen, Low);
  ScreenTrackEvent{}.Trigger();
  // The running dispatch still reaches d, added at the end, and skips the removed c. a goes in
  // ahead of the running listener, so it first hears the next event.
  EXPECT_EQ(heard, ">bd");
  ScreenTrackEvent{}.Trigger();
  EXPECT_EQ(heard, ">bda>bd");
}

TEST_F(TrackEventMngTest, NestedEventsRunDepthFirstAndAClearedBusCallsNoMore) {
  const auto nestAndClear = [&, nested = false]() mutable {
    // The inner Screen event stops here and lets b and c run, then AppOpen calls a. After the
    // clearing the outer dispatch has nobody left to call, which gives bca.
    if (std::exchange(nested, true)) return;
    ScreenTrackEvent{}.Trigger();
    AppOpenTrackEvent{}.Trigger();
    bus.RemoveAllEventListener();
  };
  bus.AddEventListener<ScreenTrackEvent>(this, nestAndClear, High);
  bus.AddEventListener(&b, &Witness::OnScreen, Low);
  bus.AddEventListener<ScreenTrackEvent>(&c, &Witness::Note, Low);
  bus.AddEventListener<AppOpenTrackEvent>(&a, &Witness::Note, Low);
  ScreenTrackEvent{}.Trigger();
  ScreenTrackEvent{}.Trigger();
  EXPECT_EQ(heard, "bca");
}

TEST_F(TrackEventMngTest, AThrowingListenerEndsOnlyThatDispatch) {
  const auto throwOnBad = [](const ScreenTrackEvent& screen) {
    if (screen.Name == "bad") throw Error("bad screen");
  };
  bus.AddEventListener<ScreenTrackEvent>(this, throwOnBad, High);
  bus.AddEventListener(&a, &Witness::OnScreen, Low);
  // The exception reaches the caller before a is called, yet both listeners stay on the bus for
  // the next event.
  EXPECT_THROW(ScreenTrackEvent{.Name = "bad"}.Trigger(), Error);
  ScreenTrackEvent{.Name = "good"}.Trigger();
  EXPECT_EQ(heard, "a");
}

TEST_F(TrackEventMngTest, ARecordOfAnotherClassIsLoggedAndIgnored) {
  bus.AddEventListener(&a, &Witness::OnScreen, Low);
  bus.AddEventListener(TrackEventType::Screen, &b, &Witness::Note, Low);
  // This record has the type Screen but another class, so OnScreen cannot take it, while Note
  // needs no record and still runs.
  Corvane::Track::ScreenTrackEvent{}.Trigger();
  EXPECT_EQ(heard, "b");
  EXPECT_THAT(log.Take(), Contains("OnScreen Error Type:Screen"));
}

TEST_F(TrackEventMngTest, TheLogShowsThePayloadButNoReceipt) {
  bus.AddEventListener<IAPReceiptTrackEvent>(
      this, [&](const IAPReceiptTrackEvent& e) { heard = e.Receipt; }, Low);
  LevelStartTrackEvent{.Step = 2}.Trigger();
  IAPReceiptTrackEvent{.Receipt = "secret"}.Trigger();
  EXPECT_EQ(heard, "secret");
  // LevelStart is logged though nobody listens, and the receipt is masked in the log but whole for
  // its listener.
  EXPECT_THAT(
      log.Take(),
      ElementsAre(
          R"(<color=yellow>LevelStart: {"YmdDate":null,"Step":2,"IsToday":false,"Type":"LevelStart"}</color>)",
          R"(<color=yellow>IAPReceipt: {"Receipt":"***","Type":"IAPReceipt"}</color>)"));
}

}  // namespace
