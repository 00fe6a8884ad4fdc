/*
 * Shows a column of named items by cloning templates and reusing hidden clones. OnBound takes the
 * children as templates and hides them, so it must run before the first Fill, which hides the
 * shown items, picks one per name, then orders and lays them out.
 */
#include "ui/SpanObjTool.h"

void SpanObjTool::OnBound() {
  ChildTramsform = OwnNode().Children();
  for (const Ref<Node>& model : ChildTramsform) model->SetActive(false);
}

const std::vector<Ref<Node>>& SpanObjTool::Fill(const std::vector<std::string>& names) {
  for (const Ref<Node>& item : std::exchange(ShowTrasnforms, {})) {
    item->SetActive(false);
    HideTransforms.push_back(item);
  }
  for (const std::string& name : names) GetChildIsClose(name);
  for (size_t i = 0; i < ShowTrasnforms.size(); ++i) ShowTrasnforms[i]->SetSiblingIndex(static_cast<int>(i));
  UpdatePos();
  // Read only after the layout has been rebuilt; GetItemPosByIndex clamps with it.
  ParentHeight = OwnNode().Size().y;
  return ShowTrasnforms;
}

Ref<Node> SpanObjTool::GetChildIsClose(const std::string& ChildName) {
  const auto matches = [&](const Ref<Node>& node) { return Strings::Contains(node->Name(), ChildName); };
  const auto hidden = std::find_if(HideTransforms.rbegin(), HideTransforms.rend(), matches);
  const auto model = std::ranges::find_if(ChildTramsform, matches);

  Ref<Node> item;
  if (hidden != HideTransforms.rend()) {
    item = *hidden;
    std::erase(HideTransforms, item);
  } else if (model != ChildTramsform.end()) {
    item = (*model)->Clone(this);
    item->SetName(ChildName);
  } else {
    Log::Error("找不到对应的预设");
    return nullptr;
  }
  item->SetActive(true);
  return ShowTrasnforms.emplace_back(item);
}

float SpanObjTool::GetItemPosByIndex(int index, float padding) const {
  // Index 2 with spacing 10, padding 5, top padding 20 and items of 100 gives 20 - 5 + 20 + 200 =
  // 235.
  float offset = layout_->Spacing() * index - padding + layout_->GetPadding().top;
  for (int i = 0; i < index && i < std::ssize(ShowTrasnforms); ++i) offset += ShowTrasnforms[i]->Size().y;
  // The inner max keeps the upper bound at 0 or more when the column is shorter than its parent;
  // std::clamp needs ordered bounds.
  return std::clamp(offset, 0.f, std::max(0.f, ParentHeight - Parent()->Size().y));
}
