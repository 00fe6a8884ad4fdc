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

}  // namespace
}  // namespace engine
