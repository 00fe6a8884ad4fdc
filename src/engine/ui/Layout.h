#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Sizes its node by what is in it. A layout has its children measured before it places them.
class Measurer : public Component {
 public:
  virtual void Measure() = 0;
};

// A child with this stays where it is put.
class IgnoreLayout final : public Component {};

// Gives a text or an image the size that it prefers.
class ContentFitter final : public Measurer {
 public:
  void Measure() override;
  // fit="width|height|both"  maxWidth="400"
  void Read(const Attributes& attributes) override;

 private:
  enum class Fit { Width, Height, Both };

  void OnLayout() override { Measure(); }

  Fit fit_ = Fit::Both;
  float maxWidth_ = 0;
};

// Places the active children of its node, at their own sizes, every frame.
class LayoutGroup : public Measurer {
 public:
  struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  void Measure() final;
  float Spacing() const { return spacing_.y; }
  void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
  const Padding& GetPadding() const { return padding_; }

  // spacing="12" or "x y" (may be negative)   padding="8", "x y" or "left top right bottom"
  // align="left|centre|right"   valign="top|middle|bottom"   fit="width|height|both" (the node's own size)
  void Read(const Attributes& attributes) override;

 protected:
  // How many children go on one line.
  virtual size_t Columns(size_t count) const = 0;

 private:
  enum class Fit { None, Width, Height, Both };
  struct Line {
    size_t first = 0, count = 0;
    Vec2 size{0};
  };
  struct Plan {
    std::vector<Node*> children;
    std::vector<Line> lines;
    Vec2 size{0};
  };

  void OnLayout() final;
  Plan MakePlan();

  Vec2 spacing_{0};
  Padding padding_;
  // The share of the spare room that lies left of and above the children.
  Vec2 alignment_{0.5f};
  Fit fit_ = Fit::None;
};

class RowLayout final : public LayoutGroup {
  size_t Columns(size_t count) const override { return count; }
};

class ColumnLayout final : public LayoutGroup {
  size_t Columns(size_t) const override { return 1; }
};

class GridLayout final : public LayoutGroup {
 public:
  void SetColumns(int columns) { columns_ = std::max(columns, 1); }
  // As LayoutGroup, and: columns="3"
  void Read(const Attributes& attributes) override;

 private:
  size_t Columns(size_t) const override { return columns_; }

  size_t columns_ = 1;
};

}  // namespace engine
