#pragma once

#include "core/Prelude.h"

// Sets its node's height from its children, every frame.
class SizeFitter : public Script {
 public:
  void SetAction(Action callback) { HeightChange = std::move(callback); }
  // At once; nothing happens before the component has started.
  void Check();

  // Measures the children as the node's column lays them out, not by their extent.
  bool IsGroup = false;
  bool isCalHidden = false;
  float Offset = 0;

 private:
  void OnStart() override { isStarted_ = true; }
  void OnFrame() override { Check(); }
  float GetHeight() const;
  float GetNoGroupHeight() const;

  Action HeightChange;
  bool isStarted_ = false;
};

// The same from the extent of the shown children, taken as centred on their positions.
class SuperSizeFilter : public Script {
 public:
  float Offset = 0;

 private:
  void OnFrame() override;
};

// Lifts its node by the distance between the tops of two others, when it starts.
class FlowObj : public Script {
 public:
  Ref<Node> FlowTarget, NowTarget;
  float Distance = 0;

 private:
  void OnStart() override;
};
