/*
 * Drives tweens and sequences through the frame loop and checks when they end, in what order and
 * at what values. Each test steps the clock by hand, then looks at the node or at what the
 * callbacks recorded.
 */
#include "engine/SceneTest.h"

namespace engine {
namespace {

using TweenTest = SceneTest;

TEST_F(TweenTest, OnALongFrameThingsEndExactlyAndInTheOrderOfTheirDueTimes) {
  const Ref<Node> node = Node::Create("node");
  std::string order;
  Tweens::LocalMove(node, {0.3f, 0.7f}, 0.25f)->SetEase(Ease::OutElastic)->OnComplete([&] {
    EXPECT_EQ(node->LocalPosition(), Vec2(0.3f, 0.7f));
    order += 'd';
  });
  Sequence::Create(node)
      ->AppendInterval(0.05f)
      ->AppendCallback([&] { order += 'a'; })
      ->Append(Tweens::Scale(node, 2, 0.1f)->OnComplete([&] { order += 'c'; }))
      ->AppendInterval(0.15f)
      ->OnComplete([&] { order += 'e'; });
  Tweens::Call(node, 0.1f, [&] { order += 'b'; });
  // Due times are a 0.05, b 0.1, c 0.05 + 0.1 = 0.15, d 0.25 and e 0.15 + 0.15 = 0.3, so this one
  // frame of 0.32 seconds passes all five.
  Scene::Instance().RunFrame(0.32);
  EXPECT_EQ(order, "abcde");
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndFollowsAPathThroughItsPoints) {
  const Ref<Node> node = Node::Create("node");
  Tweens::LocalPath(node, {{200, 100}, {300, 0}}, 1)->SetEase(Ease::Linear)->SetDelay(1);
  RunSeconds(0.5);
  // Moved during the delay, the node sets off from (100, 0). Both legs are then equally long, so
  // half the time ends at the middle point.
  node->SetLocalPosition({100, 0});
  RunSeconds(1);
  EXPECT_LT(glm::distance(node->LocalPosition(), Vec2(200, 100)), 0.1f);
  RunSeconds(0.5);
  EXPECT_EQ(node->LocalPosition(), Vec2(300, 0));
}

TEST_F(TweenTest, KilledOrOrphanedItNeverCompletes) {
  const Ref<Node> killed = Node::Create("killed"), destroyed = Node::Create("destroyed");
  const Ref<Node> hurried = Node::Create("hurried");
  int completions = 0;
  for (const Ref<Node>& node : {killed, destroyed, hurried}) {
    Tweens::Rotate(node, 720, 1)->OnComplete([&] { ++completions; });
  }
  Tweens::Kill(killed);
  destroyed->Destroy();
  // Complete jumps to the end value without a frame, and its callback is the one counted.
  Tweens::Complete(hurried);
  EXPECT_EQ(hurried->Rotation(), 720);
  RunSeconds(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ACallbackMayHandARunningTweenToASequence) {
  const Ref<Node> node = Node::Create("node");
  int ends = 0;
  const Ref<Tween> tween = Tweens::Scale(node, 2, 0.02f)->OnComplete([&] { ++ends; });
  // Handing the tween over at 0.01 of its 0.02 seconds must not make it complete twice.
  Tweens::Call(node, 0.01f, [&] { Sequence::Create(node)->Append(tween); });
  RunSeconds(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsSteps) {
  const Ref<Node> node = Node::Create("node");
  int calls = 0;
  Sequence::Create(node)
      ->Append(Tweens::PunchScale(node, 0.5f, 0.2f))
      ->AppendCallback([&] { ++calls; })
      ->SetLoops(3);
  RunSeconds(1);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(node->Scale(), Vec2(1));
}

}  // namespace
}  // namespace engine
