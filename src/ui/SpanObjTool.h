#pragma once

#include "core/Prelude.h"

// Fills a column with items chosen by name, reusing hidden ones. It sits on the column, the content of a
// scroll view, whose first children are the templates. Names match by containment.
class SpanObjTool : public Script {
 public:
  template <class T>
  std::vector<Ref<T>> AddChildrenInLayoutGroup(const std::vector<std::string>& ChildObjName) {
    std::vector<Ref<T>> items;
    for (const Ref<Node>& node : Fill(ChildObjName)) items.push_back(WidgetOn<T>(node));
    return items;
  }
  // Shows one more item; empty when no template matches.
  Ref<Node> GetChildIsClose(const std::string& ChildName);
  // The scroll offset that brings an item into view.
  float GetItemPosByIndex(int index, float padding) const;
  void UpdatePos() { OwnNode().RebuildLayout(); }

  std::vector<Ref<Node>> ShowTrasnforms;
  float ParentHeight = 0;

 private:
  void OnBound() override;
  const std::vector<Ref<Node>>& Fill(const std::vector<std::string>& names);

  WIDGET_AT(LayoutGroup, layout_, ".");
  std::vector<Ref<Node>> ChildTramsform;
  std::vector<Ref<Node>> HideTransforms;
};
