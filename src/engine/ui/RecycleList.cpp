#include "engine/ui/RecycleList.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/view/Attributes.h"

namespace engine {

void RecycleList::Read(const Attributes& attributes) {
  ScrollView::Read(attributes);
  spacing_ = attributes.GetFloat("spacing", 0);
  padding_ = attributes.GetFloat("padding", 0);
  snaps_ = attributes.GetBool("snaps", false);
  templates_ = Content()->Children();
  if (templates_.empty()) attributes.Reject("its content", "at least one template");
  for (const Ref<Node>& model : templates_) {
    model->SetActive(false);
    model->SetScope(true);
    // Tied to the start of the content, whose length keeps changing.
    const Vec2 min = model->AnchorMin(), max = model->AnchorMax();
    IsHorizontal() ? model->SetAnchors({0, min.y}, {0, max.y}) : model->SetAnchors({min.x, 1}, {max.x, 1});
  }
}

void RecycleList::OnCloned(const CloneMap& map) {
  ScrollView::OnCloned(map);
  for (Ref<Node>& node : templates_) map.Remap(node);
  for (Ref<Node>& node : spare_) map.Remap(node);
  for (auto& [index, node] : shown_) map.Remap(node);
}

void RecycleList::SetUp(int count, Provider provider) {
  provider_ = std::move(provider);
  nearest_ = -1;
  SetOffset(0);
  SetCount(count);
}

void RecycleList::SetCount(int count) {
  count_ = count;
  while (!shown_.empty()) Release(shown_.rbegin()->first);
  ResizeContent(0);
  if (count != Endless) SetOffset(std::clamp(Offset(), 0.f, MaxOffset()));
  Arrange();
}

void RecycleList::Refresh() {
  for (const auto& [index, node] : std::map(shown_)) {
    Release(index);
    Fill(index);
  }
  Arrange();
}

std::vector<Ref<Node>> RecycleList::ShownItems() const {
  std::vector<Ref<Node>> items;
  for (const auto& [index, node] : shown_) items.push_back(node);
  return items;
}

// The node released last is taken first, so that a refreshed item keeps its own.
Ref<Node> RecycleList::TakeNode(const std::string& templateName) {
  const auto isNamed = [&](const Ref<Node>& node) { return node->Name() == templateName; };
  if (const auto found = std::find_if(spare_.rbegin(), spare_.rend(), isNamed); found != spare_.rend()) {
    const Ref<Node> node = std::move(*found);
    spare_.erase(std::next(found).base());
    node->SetActive(true);
    return node;
  }
  const auto model = std::ranges::find_if(templates_, isNamed);
  if (model == templates_.end())
    throw Error("{}: expected a template \"{}\"", OwnNode().Source(), templateName);
  return Spawn(*model, Content());
}

void RecycleList::Release(int index) { spare_.push_back(shown_.extract(index).mapped()); }

void RecycleList::Fill(int index) {
  const Ref<Node> node = provider_(index);
  if (!node) throw Error("{}: expected an item for index {}", OwnNode().Source(), index);
  shown_[index] = node;
}

float RecycleList::LengthAt(int index) const {
  const auto found = lengths_.find(index);
  return found != lengths_.end() ? found->second : LengthOf(*templates_.front());
}

float RecycleList::StartOf(int index) const {
  const float usual = LengthOf(*templates_.front());
  float start = padding_ + index * (usual + spacing_);
  for (auto known = lengths_.begin(); known != lengths_.end() && known->first < index; ++known) {
    start += known->second - usual;
  }
  return start;
}

void RecycleList::ResizeContent(int lastInSight) {
  constexpr int ItemsBeyondSight = 50;
  const int count = count_ == Endless ? lastInSight + ItemsBeyondSight : count_;
  const float length = StartOf(count) - spacing_ + padding_;
  Content()->SetSizeDelta(IsHorizontal() ? Vec2(length, 0) : Vec2(0, length));
}

void RecycleList::Arrange() {
  const auto isInList = [this](int index) { return count_ == Endless || index < count_; };
  const auto endOf = [this](int index) { return StartOf(index) + LengthAt(index); };
  int index = shown_.empty() ? 0 : shown_.begin()->first;
  while (index > 0 && endOf(index - 1) > Offset()) --index;
  while (isInList(index) && endOf(index) <= Offset()) ++index;
  // An item that grows or shrinks above the old first one must not move what the player is looking at.
  const int anchor = shown_.empty() ? index : shown_.begin()->first;
  while (!shown_.empty() && shown_.begin()->first < index) Release(shown_.begin()->first);
  const auto isInSight = [&](int at) { return isInList(at) && StartOf(at) < Offset() + LengthOf(OwnNode()); };
  while (!shown_.empty() && !isInSight(shown_.rbegin()->first)) Release(shown_.rbegin()->first);

  for (; isInSight(index); ++index) {
    if (!shown_.contains(index)) Fill(index);
    Node& item = *shown_[index];
    if (const float growth = LengthOf(item) - LengthAt(index); growth != 0) {
      lengths_[index] = LengthOf(item);
      if (index < anchor) Shift(growth);
    }
    const Rect rect = item.LocalRect();
    item.SetLocalPosition(IsHorizontal() ? Vec2(StartOf(index) - rect.min.x, -rect.Centre().y)
                                         : Vec2(-rect.Centre().x, -StartOf(index) - rect.max.y));
  }
  while (!shown_.empty() && shown_.rbegin()->first >= index) Release(shown_.rbegin()->first);
  for (const Ref<Node>& node : spare_) node->SetActive(false);
  ResizeContent(index);
}

void RecycleList::ScrollTo(int index, float margin) {
  while (!shown_.empty()) Release(shown_.rbegin()->first);
  ResizeContent(index);
  SetOffset(std::clamp(snaps_ ? CentredOffset(index) : StartOf(index) - margin, 0.f, MaxOffset()));
  OnLayout();
}

float RecycleList::CentredOffset(int index) const {
  return std::clamp(StartOf(index) + (LengthAt(index) - LengthOf(OwnNode())) / 2, 0.f, MaxOffset());
}

void RecycleList::SnapTo(int index) { GlideTo(CentredOffset(index)); }

void RecycleList::OnWheel(float notches) {
  if (!snaps_) return ScrollView::OnWheel(notches);
  SnapTo(nearest_ + (notches < 0 ? 1 : -1));
}

void RecycleList::OnLayout() {
  if (!IsSetUp()) return;
  Arrange();
  if (snaps_ && !IsDragging() && !shown_.empty()) Snap();
}

void RecycleList::Snap() {
  const auto distance = [this](const auto& item) { return std::abs(CentredOffset(item.first) - Offset()); };
  const auto nearest = std::ranges::min_element(shown_, {}, distance);
  if (!IsGliding() && distance(*nearest) > 0) SnapTo(nearest->first);
  if (std::exchange(nearest_, nearest->first) != nearest->first) NearestChanged.Invoke(nearest_);
}

}  // namespace engine
