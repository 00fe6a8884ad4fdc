// How tasks, timers, threads and custom waits behave.

#include <thread>

#include "core/AsyncHelp.h"
#include "core/DOTimer.h"
#include "core/Util.h"
#include "devtools/Tool.h"
#include "engine/ui/ToolInput.h"

namespace devtools {
namespace {

namespace AsyncTest {

// Hands its own argument back, so that the log shows which task a result came from.
Task<float> WaitForSecs(float seconds) {
  co_await WaitSeconds(seconds);
  Log::Info("WaitForSecs: {}", seconds);
  co_return seconds;
}

Task<> Wait3() {
  co_await WaitSeconds(3);
  Log::Info("After wait3");
  co_await WaitSeconds(3);
  Log::Info("After another wait3");
}

// Logs how long the first wait took, and then each task.
Task<> TimeBoth(AnyTask firstWait, Task<float> t1, Task<float> t2) {
  // Each lap runs from the previous one: exchange stores the new time and returns the old. It is
  // called once per step, since a second call would measure almost nothing.
  int64_t last = Util2::GetCurrentMillisecondsInUTC();
  const auto lap = [&last] {
    const int64_t now = Util2::GetCurrentMillisecondsInUTC();
    return now - std::exchange(last, now);
  };
  co_await firstWait;
  Log::Info("diff: {}", lap());
  const float f1 = co_await t1;
  Log::Info("f1: {}      {}", f1, lap());
  const float f2 = co_await t2;
  Log::Info("f2: {}      {}", f2, lap());
}

Task<> Test1() {
  Log::Info("Call Test");
  co_await Wait3();
  Log::Info("Call Test2");
}

// The first wait ends with the shorter task, after about 2 seconds. Then t1 is already done and
// its lap is near 0, while t2 takes about 3 seconds more. TimeBoth takes the tasks by value, so
// they outlive the locals here.
Task<> Test2() {
  const Task<float> t1 = WaitForSecs(2), t2 = WaitForSecs(5);
  return TimeBoth(WhenAny({t1, t2}), t1, t2);
}

// Here the first wait lasts as long as the longer task, about 5 seconds, and both later laps are
// near 0.
Task<> Test3() {
  const Task<float> t1 = WaitForSecs(5), t2 = WaitForSecs(1);
  return TimeBoth(WhenAll({t1, t2}), t1, t2);
}

// Throws only after a wait, so the error has to travel through the task and not up the caller's
// stack.
Task<> Test4_1() {
  co_await AsyncHelp::Delay(1);
  throw Error("Test Catch Exception");
}

// Awaiting passes the inner error on, so Test4 fails in its turn.
Task<> Test4() {
  co_await AsyncHelp::Delay(1);
  co_await Test4_1();
}

// Test4 is detached and not awaited, so "finish all" is logged while it is still in its first
// delay, before the error is thrown.
Task<> Test() {
  co_await WaitForSecs(3);
  Test4().Detach();
  Log::Info("finish all");
}

}  // namespace AsyncTest

namespace TimerTest {

void Test() {
  DOTimer::Delay(nullptr, "BannerLoadTimeOut", 5, [] { Log::Info("Timeout"); });
}

}  // namespace TimerTest

// Told how many lines the worker printed.
using ExampleCallback = std::function<void(int lineCount)>;

struct ThreadWithState {
  std::string boilerplate;
  int numberValue;
  ExampleCallback callback;

  void ThreadProc() const {
    // The text is passed as an argument and not as the format, so its "{0}" is printed as it
    // stands, followed by 42.
    Log::Info(" {} {}", boilerplate, numberValue);
    if (callback) callback(1);
  }
};

namespace ThreadTest {

void ResultCallback(int lineCount) { Log::Info("Independent task printed {} lines.", lineCount); }

void Test() {
  const ThreadWithState state{"This report displays the number {0}.", 42, ResultCallback};
  // The thread works on a pointer to the local state, so it must be joined before the function
  // ends. Destroying a thread that is still joinable would also end the program.
  std::thread worker(&ThreadWithState::ThreadProc, &state);
  Log::Info("Main thread does some work, then waits.");
  worker.join();
  Log::Info("Independent task has completed; main thread ends.");
}

}  // namespace ThreadTest

// Waits while its predicate holds, asking once a frame.
struct WaitWhile1 {
  std::function<bool()> m_Predicate;

  // A Wait asks whether it is finished, the opposite of this predicate, hence the negation. not_fn
  // keeps its own copy, so the WaitWhile1 may be a temporary.
  operator Wait() const { return {TaskPhase::Frame, std::not_fn(m_Predicate)}; }
};

// The first line is logged once, when the wait is made, and the inner one each time the predicate
// is asked.
Wait WaitForMouseDown() {
  Log::Info("Waiting for Mouse right button down");
  return WaitWhile1{[] {
    const bool keepsWaiting = !Input::IsKeyDown(Input::RightMouse);
    Log::Info("{}", TrueOrFalse(keepsWaiting));
    return keepsWaiting;
  }};
}

// Each release of the left button starts one more wait for the right.
class FrameWaitTest : public Component {
  void OnFrame() override {
    if (!Input::IsPointerUp()) return;
    Log::Info("Left mouse button up");
    // Waits can pile up: after three left releases, one press of the right button ends all three.
    StartRoutine(waitForMouseDown());
  }

  static Task<> waitForMouseDown() {
    co_await WaitForMouseDown();
    Log::Info("Right mouse button pressed");
  }
};

}  // namespace

Tools AsyncExperiments() {
  return {DEV_TOOL(AsyncTest::Test),  DEV_TOOL(AsyncTest::Test1), DEV_TOOL(AsyncTest::Test2),
          DEV_TOOL(AsyncTest::Test3), DEV_TOOL(AsyncTest::Test4), DEV_TOOL(TimerTest::Test),
          DEV_TOOL(ThreadTest::Test), Placed<FrameWaitTest>()};
}

}  // namespace devtools
