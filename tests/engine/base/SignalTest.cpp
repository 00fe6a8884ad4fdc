/*
 * Checks how a signal calls its listeners and how a Ref behaves once its object is gone. Counter's
 * total shows which listeners ran, how often and in what order.
 */
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Signal.h"

namespace engine {
namespace {

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void Double(int) { total *= 2; }
  int total = 0;
};

TEST(Signal, KnowsAListenerByReceiverAndMethod) {
  Signal<int> signal;
  Counter first, second;
  signal.AddListener(&first, &Counter::Add);
  signal.AddListener(&first, &Counter::Add);
  signal.AddListener(&first, &Counter::Double);
  signal.Subscribe(&second, &Counter::Add);
  signal.Subscribe(&second, &Counter::Add);
  signal.Invoke(1);
  // AddListener keeps duplicates, so (0 + 1 + 1) * 2 = 4, while Subscribe drops them.
  EXPECT_EQ(first.total, 4);
  EXPECT_EQ(second.total, 1);

  signal.RemoveListener(&first, &Counter::Add);
  signal.Invoke(1);
  // Both entries of Add went at once, which leaves 4 * 2 = 8; with one left it would be 10.
  EXPECT_EQ(first.total, 8);
  EXPECT_EQ(second.total, 2);
}

TEST(Signal, ADispatchKeepsItsListButSkipsDestroyedReceivers) {
  Signal<int> signal;
  Counter removed, added;
  auto destroyed = std::make_unique<Counter>();
  signal.AddListener(&added, [&](int) {
    signal.RemoveAllListeners();
    signal.AddListener(&added, &Counter::Add);
    destroyed.reset();
  });
  signal.AddListener(&removed, &Counter::Add);
  signal.AddListener(destroyed.get(), [](int) { FAIL(); });
  // The first dispatch walks the list as it stood at the start, so the removed listener still gets
  // 1, and the one added midway waits for the second.
  signal.Invoke(1);
  signal.Invoke(10);
  EXPECT_EQ(removed.total, 1);
  EXPECT_EQ(added.total, 10);
}

TEST(Ref, ThrowsWhenUsedDead) {
  auto counter = std::make_unique<Counter>();
  const Ref<Counter> handle = counter.get();
  counter.reset();
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Add(1), Error);
}

}  // namespace
}  // namespace engine
