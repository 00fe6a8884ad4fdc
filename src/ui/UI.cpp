#include "ui/UI.h"

#include "core/GameStart.h"
#include "core/ListExtension.h"
#include "engine/gfx/DrawOrder.h"
#include "shop/ads/AdLogic.h"
#include "shop/ads/AdRules.h"
#include "track/AppEvents.h"

UI& UI::Instance() {
  static UI ui;
  if (!ui.Root) ui.CreatUIRoot();
  return ui;
}

void UI::CreatUIRoot() {
  Root = Views::Instantiate("UI/UIRoot");
  Root->SetSurvivesReload(true);
  // After the restart in place these list only panels that have gone.
  uiStack.clear();
  UIPalenSortList.clear();

  const Ref<Node> parent = Root->Find("Parent");
  AddUILayer(SUNDRY, "UILayer_sundry", parent);
  AddUILayer(NOTHING, "UILayer_nothing", parent);
  AddUILayer(BOTTOM, "UILayer_botttom", parent);
  AddUILayer(MIDDLE, "UILayer_middle", parent);
  AddUILayer(ALONE, "UILayer_alone", parent);
  AddUILayer(TOP, "UILayer_top", parent);
  SetUIVisible(NOTHING, false);
}

void UI::AddUILayer(LayerType type, std::string name, const NodeRef& parent) {
  Layers[type] = Node::Create(std::move(name), parent);
  Layers[type]->Stretch();
}

void UI::InitUIPanel(const Ref<UIPanel>& panel) { Instance().AddChild(panel, NOTHING); }

void UI::AddChild(const Ref<UIPanel>& panel, LayerType type) {
  if (!panel) return;
  Place(panel, type);
  SortLayer(type);
  panel->GetNode()->SetScale(1);
  if (type != TOP && type != NOTHING) PanelChange(panel, /*isOpen=*/true);
}

void UI::AddChildAt(const Ref<UIPanel>& panel, int index, LayerType type) {
  if (!panel) return;
  Place(panel, type);
  panel->GetNode()->SetSiblingIndex(index);
  SortLayer(type);
}

void UI::Place(const Ref<UIPanel>& panel, LayerType type) {
  CancelDelayedRemoval(panel);
  const Ref<Node> node = panel->GetNode();
  const bool wasAlone = node->Parent() == Layers[ALONE];
  if (type == ALONE) ShowUnderAlone(false);
  node->SetParent(Layers[type]);
  if (type == NOTHING) return;

  node->SetActive(true);
  node->SetAsLastSibling();
  node->SetHitTest(true);
  if (wasAlone && Layers[ALONE]->ChildCount() == 0) ShowUnderAlone(true);
  panel->dispatchEvent(DataEvent(DataEvent::ADD_TO_UI));
  panel->ShowUI();
  if (type == MIDDLE) uiStack.push_back(panel);
}

void UI::SortLayer(LayerType type) {
  if (type == NOTHING) return;
  int order = Layers[type]->SiblingIndex() * OrdersPerLayer;
  for (const Ref<Node>& child : Layers[type]->Children()) {
    child->SetSortingOrder(order);
    order += OrdersPerPanel;
  }
}

void UI::ShowUnderAlone(bool show) {
  SetUIVisible(MIDDLE, show);
  SetUIVisible(BOTTOM, show);
}

bool UI::RemoveChild(Ref<UIPanel> panel, bool destroy) {
  if (!PanelIsInUI(panel)) return false;
  if (panel->Parent() == Layers[ALONE] && Layers[ALONE]->ChildCount() == 1) ShowUnderAlone(true);
  panel->GetNode()->SetParent(Layers[NOTHING]);
  panel->dispatchEvent(DataEvent(DataEvent::REM_FROM_UI));
  panel->HideUI();

  std::erase_if(uiStack, [&](const Ref<UIPanel>& listed) { return !listed || listed == panel; });
  if (!uiStack.empty()) uiStack.back()->ShowUI();
  PanelChange(panel, /*isOpen=*/false);
  if (destroy) panel->GetNode()->Destroy();
  return true;
}

void UI::RemoveChild(const Ref<UIPanel>& panel, float delay, bool destroy) {
  if (!panel) return;
  std::erase(UIPalenSortList, panel);
  m_delayRemoveViews.emplace_back(panel,
                                  Tweens::Call(panel, delay, [=, this] { RemoveChild(panel, destroy); }));
}

void UI::CancelDelayedRemoval(const Ref<UIPanel>& panel) {
  for (const auto& [listed, removal] : m_delayRemoveViews) {
    if (removal && listed == panel) removal->Kill();
  }
  std::erase_if(m_delayRemoveViews, [](const auto& entry) { return !entry.second; });
}

void UI::RemAllChild(LayerType type, const std::vector<std::string>& ignoreChildNames, bool destroy) {
  for (const Ref<Node>& child : Layers[type]->Children()) {
    if (child->Parent() != Layers[type] || ListExtension::Contains(ignoreChildNames, child->Name())) continue;
    if (!RemoveChild(child->Get<UIPanel>(), destroy)) child->SetParent(nullptr);
  }
}

bool UI::PanelIsInUI(const Ref<const UIPanel>& panel) const {
  if (!panel) return false;
  const auto holdsIt = [&](LayerType type) { return panel->Parent() == Layers[type]; };
  return std::ranges::any_of(std::array{MIDDLE, BOTTOM, TOP, ALONE}, holdsIt);
}

Ref<UIPanel> UI::GetTopChild(LayerType type) const {
  const int count = Layers[type]->ChildCount();
  return count == 0 ? nullptr : Layers[type]->Child(count - 1)->Get<UIPanel>();
}

Ref<UIPanel> UI::OpenedBeforeLast(size_t steps) const {
  return steps < UIPalenSortList.size() ? UIPalenSortList[UIPalenSortList.size() - 1 - steps] : nullptr;
}

void UI::PanelChange(const Ref<UIPanel>& panel, bool isOpen) {
  std::erase(UIPalenSortList, panel);
  if (isOpen) UIPalenSortList.push_back(panel);
  UpdateScreeName(GetTopUI());
}

void UI::UpdateScreeName(const Ref<UIPanel>& panel) {
  if (!panel || getUIPanelName(panel) == ScreenName) return;
  ScreenName = getUIPanelName(panel);
  ScreenTrackEvent{.Name = ScreenName}.Trigger();
  UpdateBanner(panel);
}

void UI::UpdateBanner(const Ref<UIPanel>& panel) {
  if (!GameStart::HasFinished()) return;
  const bool allAllowIt = std::ranges::all_of(Layers[MIDDLE]->Children(), [](const Ref<Node>& child) {
    const Ref<UIPanel> shown = child->Get<UIPanel>();
    return !shown || shown->CanShowBanner;
  });
  if (allAllowIt && GameLogic::CheckBannerCanShow()) {
    AdLogic::Instance().showBanner(panel);
  } else {
    AdLogic::Instance().hideBanner();
  }
}

Ref<Node> UI::MouseIsHit1() const { return NodeRef(DrawOrder::HitTest(Input::PointerPosition())); }

void UI::ChangeMaskUIPanel() {
  Ref<Image> last;
  for (const Ref<UIPanel>& panel : UIPalenSortList) {
    if (!panel || !panel->Mask()) continue;
    last = panel->Mask();
    last->SetActive(false);
  }
  if (last) last->SetActive(true);
}

Ref<Node> UI::PlayEffect(const std::string& path, Vec2 position, LayerType type) {
  const Ref<Node> effect = Views::Instantiate(path, Layers[type]);
  effect->SetLocalPosition(position);
  return effect;
}

void UI::HUDPanleMove(bool isIn) {
  const std::string_view state = isIn ? "InStage" : "OutStage";
  for (const LayerType type : {MIDDLE, BOTTOM}) {
    for (const Ref<Animator>& animator : Layers[type]->GetAll<Animator>()) {
      if (animator->HasState(state)) animator->Play(state);
    }
  }
}
