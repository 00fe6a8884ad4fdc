/*
 * Runs coroutine tasks on the frame loop and checks how results, errors and stops travel through
 * them. A task runs at once to its first wait and goes on as frames pass. Its result or error is
 * stored, so several awaiters can read it. Worker's endless counters show that a task has stopped
 * when their ticks no longer grow.
 */
#include "engine/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TaskTest = SceneTest;

Task<int> Answer(int value, double seconds) {
  co_await WaitSeconds(seconds);
  if (value < 0) throw Error("negative");
  co_return value;
}

// Awaits one task twice, so the second await must get the stored result.
Task<int> Doubled(Task<int> task) { co_return co_await task + co_await task; }

struct Worker : Object {
  Task<> Count(int* ticks) {
    for (;;) {
      ++*ticks;
      co_await NextFixedStep();
    }
  }
  Task<> CountInAStep(int* ticks) { co_await Count(ticks); }
  Task<> HideHost(Ref<Node> host, int* ticks) {
    co_await NextFrame();
    host->SetActive(false);
    co_await Count(ticks);
  }
};

TEST_F(TaskTest, ResultsAndErrorsReachEveryAwaiter) {
  const Task<int> good = Doubled(Answer(21, 0.1f));
  const Task<int> bad = Doubled(Answer(-1, 0));
  const Task<size_t> first = WhenAny({good, bad});
  const Task<> both = WhenAll({bad, good});
  RunFrames(2);
  // The bad task has failed already, but WhenAll still waits for the good one.
  EXPECT_FALSE(both.IsDone());
  RunFrames();
  EXPECT_EQ(good.Result(), 42);
  EXPECT_EQ(first.Result(), 1);
  EXPECT_THROW(both.Result(), Error);
}

TEST_F(TaskTest, AnErrorThatNobodyAwaitsIsAFault) {
  Answer(-1, 0).Detach();
  RunFrames();
  EXPECT_EQ(TakeFault(), "negative");
}

TEST_F(TaskTest, StopsWithItsOwnerItsHostOrTheScene) {
  int owned = 0, hosted = 0, reloaded = 0, selfStopped = 0;
  auto mortal = std::make_unique<Worker>();
  Worker worker;
  const Ref<Node> host = Node::Create("host"), other = Node::Create("other");
  mortal->Count(&owned).Detach();
  host->StartRoutine(worker.CountInAStep(&hosted));
  other->StartRoutine(worker.HideHost(other, &selfStopped));
  worker.Count(&reloaded).Detach();

  mortal.reset();
  host->SetActive(false);
  host->SetActive(true);
  RunSeconds(1);
  Scene::Instance().Reload();
  RunFrames();
  const int atReload = reloaded;
  RunSeconds(1);
  EXPECT_GT(atReload, 1);
  // The first three ticked once each: owned and hosted before their owner or host went,
  // selfStopped because HideHost runs on past SetActive to its next wait. Switching a host on
  // again revives nothing.
  EXPECT_THAT((std::array{owned, hosted, selfStopped, reloaded}), ElementsAre(1, 1, 1, atReload));
}

TEST_F(TaskTest, AStoppedGameClockHoldsDelaysButNotConditions) {
  bool isReady = false;
  const auto waitFor = [](bool* flag) -> Task<> { co_await WaitUntil([flag] { return *flag; }); };
  Clock::SetTimeScale(0);
  // At a time scale of 0 the 0.1 seconds never pass, while the condition is still polled.
  const Task<int> delayed = Answer(1, 0.1);
  const Task<> conditional = waitFor(&isReady);
  isReady = true;
  RunSeconds(1);
  EXPECT_FALSE(delayed.IsDone());
  EXPECT_TRUE(conditional.IsDone());
}

}  // namespace
}  // namespace engine
