#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Script.h"
#include "engine/ui/ScrollView.h"

namespace engine {

// A scroll view in which only the items in sight exist. The children of its content are the templates.
// An item's length is its node's, and may change at any time.
class RecycleList final : public ScrollView {
 public:
  // Fills the item at an index, in a node taken from NewItem.
  using Provider = std::function<NodeRef(int index)>;
  static constexpr int Endless = -1;

  bool IsSetUp() const { return provider_ != nullptr; }
  // Starts from the first item.
  void SetUp(int count, Provider provider);
  // Keeps the position.
  void SetCount(int count);
  int Count() const { return count_; }
  // Fills the items in sight again.
  void Refresh();

  template <class T>
  Ref<T> NewItem(const std::string& templateName) {
    return WidgetOn<T>(TakeNode(templateName));
  }
  // Empty unless it is in sight.
  template <class T>
  Ref<T> ShownItem(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second->template Get<T>();
  }
  std::vector<Ref<Node>> ShownItems() const;

  // At once, so that the item starts `margin` from the edge.
  void ScrollTo(int index, float margin = 0);
  // For a snapping list: glides until the item is in the middle.
  void SnapTo(int index);
  int NearestIndex() const { return nearest_; }

  // As ScrollView, and: spacing="12"  padding="20" (at both ends)  snaps="true"
  void Read(const Attributes& attributes) override;

  // Also on the first placement. It waits for a drag to end, so that a swipe turns one page.
  Signal<int> NearestChanged;

 private:
  void OnCloned(const CloneMap& map) override;
  void OnLayout() override;
  void OnWheel(float notches) override;

  Ref<Node> TakeNode(const std::string& templateName);
  void Release(int index);
  void Fill(int index);
  void Arrange();
  void Snap();
  void ResizeContent(int lastInSight);
  float LengthAt(int index) const;
  float StartOf(int index) const;
  float CentredOffset(int index) const;

  Provider provider_;
  int count_ = 0;
  std::vector<Ref<Node>> templates_;
  std::vector<Ref<Node>> spare_;
  std::map<int, Ref<Node>> shown_;
  // Items that were never in sight count as long as the first template.
  std::map<int, float> lengths_;
  float spacing_ = 0;
  float padding_ = 0;
  bool snaps_ = false;
  int nearest_ = -1;
};

}  // namespace engine
