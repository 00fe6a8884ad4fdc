/*
 * Pins down how listeners are listed, called and removed. Each listener adds its own letter to
 * heard, so the string shows who was called and in what order.
 */
#include <gmock/gmock.h>

#include "core/Eventdispacher.h"

namespace {

class EventdispacherTest : public testing::Test, public Object {
 public:
  void Note(const DataEvent&) { heard += 'n'; }

 protected:
  Eventdispacher panel;
  std::string heard;
};

TEST_F(EventdispacherTest, AListenerIsListedOnceAndTheEventLearnsWhoDeliveredIt) {
  DataEvent never("never");
  EXPECT_FALSE(panel.dispatchEvent(never));
  EXPECT_EQ(never.target, nullptr);

  panel.addEventListener("show", this, &EventdispacherTest::Note);
  panel.addEventListener("show", this, [this](const DataEvent&) { heard += 'l'; });
  // Repeats the first entry, so it adds no second n and leaves the order as it was.
  panel.addEventListener("show", this, &EventdispacherTest::Note);
  DataEvent show("show");
  EXPECT_TRUE(panel.dispatchEvent(show));
  EXPECT_EQ(show.target, &panel);
  EXPECT_EQ(heard, "nl");

  panel.removeEventListener("show", this, &EventdispacherTest::Note);
  // The lambda belongs to the same object but is a listener of its own, and stays.
  EXPECT_TRUE(panel.hasEventListener("show"));
}

TEST_F(EventdispacherTest, ARemovalDuringItsDispatchWaitsForTheEnd) {
  const auto removeNote = [this](const DataEvent&) {
    panel.removeEventListener("show", this, &EventdispacherTest::Note);
    EXPECT_TRUE(panel.hasEventListener("show"));
    heard += 'r';
  };
  panel.addEventListener("show", this, removeNote);
  panel.addEventListener("show", this, &EventdispacherTest::Note);
  panel.dispatchEvent(DataEvent("show"));
  panel.dispatchEvent(DataEvent("show"));
  // The first dispatch gives r and n, as Note is still called after its removal. The second gives
  // r alone.
  EXPECT_EQ(heard, "rnr");

  panel.removeEventListener("show", this, removeNote);
  EXPECT_FALSE(panel.hasEventListener("show"));
  EXPECT_FALSE(panel.dispatchEvent(DataEvent("show")));
}

}  // namespace
