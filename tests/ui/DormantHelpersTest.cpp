// No screen uses these helpers, so this is also the only place where they are compiled.
#include "core/DoNotDestory.h"
#include "core/ZanLogicManager.h"
#include "engine/SceneTest.h"
#include "play/board/Butterfly.h"
#include "ui/EffectSortLayer.h"
#include "ui/ScreenAdjustor.h"

namespace {

using DormantHelpersTest = SceneTest;

TEST_F(DormantHelpersTest, AnEffectWaitsAndThenFollowsItsPanelsOrder) {
  const Ref<Node> panel = Node::Create("Panel");
  panel->SetSortingOrder(20);
  const Ref<EffectSortLayer> effect = Node::Create("Effect")->Add<EffectSortLayer>();
  effect->parentCanvas = panel;
  effect->HightLayer = 3;
  effect->DailyTime = 1;
  RunSeconds(0.5);
  EXPECT_FALSE(effect->IsActive());
  RunSeconds(1);
  EXPECT_TRUE(effect->IsActive());
  EXPECT_EQ(effect->GetNode()->SortingOrder(), 23);
}

}  // namespace
