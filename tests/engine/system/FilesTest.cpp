#include <atomic>
#include <thread>

#include "engine/SceneTest.h"
#include "engine/system/ThrowAwayFolder.h"

namespace engine {
namespace {

class FilesTest : public SceneTest {
 protected:
  // A write that a failure left held would outlive the test.
  void TearDown() override {
    Files::DoDeferred();
    SceneTest::TearDown();
  }

  // Defers a write of the file, and notes it in `written` when it is done.
  void Hold(const std::string& name, const std::string& content) {
    Files::Defer(folder_.Get() / name, [this, name, content] {
      Files::Write(folder_.Get() / name, content);
      written_.push_back(name + "=" + content);
    });
  }

  const ThrowAwayFolder folder_;
  std::vector<std::string> written_;
};

TEST_F(FilesTest, HeldWritesKeepTheirOrderAndOnlyTheLastOfARun) {
  Hold("a", "1");
  Hold("a", "2");
  EXPECT_THAT(written_, testing::IsEmpty());
  Hold("b", "1");
  Hold("a", "3");
  EXPECT_THAT(written_, testing::ElementsAre("a=2", "b=1"));
  // Reading another file is no change, and holds nothing up.
  Files::Write(folder_.Get() / "c", "");
  std::ignore = Files::Read(folder_.Get() / "c");
  Hold("b", "2");
  EXPECT_THAT(written_, testing::ElementsAre("a=2", "b=1", "a=3"));
  EXPECT_EQ(Files::Read(folder_.Get() / "b"), "2");
  Hold("a", "4");
  RunFrames();
  EXPECT_THAT(written_, testing::ElementsAre("a=2", "b=1", "a=3", "b=2", "a=4"));
}

TEST_F(FilesTest, WhatIsHeldIsDoneBeforeAnyOtherChange) {
  const std::pair<const char*, Action> changes[] = {
      {"a write", [&] { Files::Write(folder_.Get() / "c", "x"); }},
      {"a removal", [&] { Files::Remove(folder_.Get() / "c"); }},
      {"a look at the file", [&] { std::ignore = Files::Exists(folder_.Get() / "a"); }},
      {"the end of the frame", [] { RunFrames(); }},
      {"a pause, when no frame runs", [] { Scene::Instance().SetPaused(true); }},
      {"the quit", [] { Scene::Instance().Quit(); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    written_.clear();
    Hold("a", name);
    change();
    EXPECT_THAT(written_, testing::ElementsAre(std::string("a=") + name));
  }
}

// The writer may be slow; only what it changes, and any change, waits for it.
TEST_F(FilesTest, OnlyTheWritersOwnFilesAreWaitedForByReads) {
  const Path mine = folder_.Get() / "mine", other = folder_.Get() / "other";
  Files::Write(other, "as it was");
  const std::tuple<const char*, bool, std::function<void()>> looks[] = {
      {"a read of another file", false, [&] { EXPECT_EQ(Files::Read(other), "as it was"); }},
      {"a read of no file at all", false, [&] { EXPECT_THROW(Files::Read(""), Error); }},
      {"an append to a journal", false, [&] { Files::Append(folder_.Get() / "journal/a.jsonl", "line\n"); }},
      {"a read of the writer's file", true, [&] { EXPECT_EQ(Files::Read(mine), "written"); }},
      {"a write of another file", true, [&] { Files::Write(other, "as it was"); }},
  };
  for (const auto& [name, mustWait, look] : looks) {
    SCOPED_TRACE(name);
    std::atomic<bool> isReleased = false, isDone = false;
    Files::Remove(mine);
    Files::WriteBehind(
        [&] {
          // Held until the look has had its chance to overtake, or a while at most.
          for (int i = 0; i < 200 && !isReleased; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          Files::Write(mine, "written");
          isDone = true;
        },
        [] {}, {mine});
    std::jthread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      isReleased = true;
    });
    look();
    EXPECT_EQ(isDone, mustWait);
    Files::WaitForWriter();
  }
}

// The writer thread must outlive any failure that its job lets escape, and the failure must not go unseen.
TEST_F(FilesTest, AFailureThatEscapesTheWritersJobIsAFaultAndTheThreadGoesOn) {
  bool isThenRun = false;
  Files::WriteBehind([] { throw 42; }, [&] { isThenRun = true; }, {});
  Files::WaitForWriter();
  EXPECT_TRUE(isThenRun);
  EXPECT_EQ(Faults::Count(), 1);
  EXPECT_EQ(TakeFault(), "unknown error");

  const Path file = folder_.Get() / "after";
  Files::WriteBehind([&] { Files::Write(file, "written"); }, [] {}, {file});
  EXPECT_EQ(Files::Read(file), "written");
  EXPECT_EQ(Faults::Count(), 0);
}

}  // namespace
}  // namespace engine
