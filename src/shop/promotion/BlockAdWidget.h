#pragma once

#include "shop/promotion/AdInfo.h"

// One promoted title, which opens its store page when tapped. Its node is a button with a child "AdObj", and
// is hidden until it has a creative.
class BlockAdWidget : public Script {
 public:
  // `clearPos` is its place in the level-end bar.
  void Show(const Ref<Node>& adInstanceObj, const AppInfo& appInfo, const AdInfo& adInfo,
            PlacementType placementType, int clearPos);

 private:
  void OnCreated() override;
  void OnSelect();

  WIDGET(Node, AdObj);
  WIDGET_AT(Button, SelfButton, ".");

  AppInfo appInfo_;
  AdInfo adInfo_;
  PlacementType placementType_ = PlacementType::MainBlock;
  int clearPos_ = 0;
  bool isShowActive_ = false;
};
