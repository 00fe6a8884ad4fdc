/*
 * Keeps panels on stacked layers and tracks which are open. Instance builds the root and its
 * layers whenever the root is gone. A panel enters a layer through Place and leaves through
 * RemoveChild, which moves it to the hidden NOTHING layer and destroys it if asked. Two lists
 * follow along: uiStack for panels put on MIDDLE, and UIPalenSortList for the order of opening.
 * PanelChange edits the latter and refreshes the screen name, and a new name leads to a new
 * decision about the banner.
 */
#include "ui/UI.h"

#include "core/GameStart.h"
#include "core/ListExtension.h"
#include "engine/gfx/DrawOrder.h"
#include "shop/ads/AdLogic.h"
#include "shop/ads/AdRules.h"
#include "track/AppEvents.h"

UI& UI::Instance() {
  static UI ui;
  if (ui.Root) return ui;
  // After the restart in place the stack and the open-order list keep their entries, which test as gone.
  ui.m_triggerHUDMoveOutPanels.clear();
  ui.CreatUIRoot();
  const Ref<Node> parent = ui.Root->Find("Parent");
  // Creation order is drawing order: SortLayer starts from a layer's sibling index, so later
  // layers get higher numbers.
  ui.AddUILayer(SUNDRY, "UILayer_sundry", parent);
  ui.AddUILayer(NOTHING, "UILayer_nothing", parent);
  ui.AddUILayer(BOTTOM, "UILayer_botttom", parent);
  ui.AddUILayer(MIDDLE, "UILayer_middle", parent);
  ui.AddUILayer(ALONE, "UILayer_alone", parent);
  ui.AddUILayer(TOP, "UILayer_top", parent);
  ui.SetUIVisible(NOTHING, false);
  return ui;
}

void UI::CreatUIRoot() {
  if (Root) return;
  Root = Views::Instantiate("UI/UIRoot");
  Root->SetName("UIRoot");
  Root->SetSurvivesReload(true);
  s_scalerWidth = CanvasSize.x;
  s_scalerHeight = CanvasSize.y;
}

void UI::AddUILayer(LayerType type, std::string name, const NodeRef& parent) {
  Layers[type] = Node::Create(std::move(name), parent);
  Layers[type]->Stretch();
}

// Parking keeps where the view was placed; an axis that spans its parent wholly fits it exactly.
void UI::InitUIPanel(const Ref<UIPanel>& panel) {
  if (!panel) return;
  Node& node = *panel->GetNode();
  const Vec2 position = node.AnchoredPosition();
  Instance().AddChild(panel, NOTHING);
  node.SetAnchoredPosition(position);
  node.SetScale(1);
  const Vec2 span = node.AnchorMax() - node.AnchorMin();
  Vec2 delta = node.SizeDelta();
  if (span.x == 1) delta.x = 0;
  if (span.y == 1) delta.y = 0;
  node.SetSizeDelta(delta);
}

void UI::AddChild(const Ref<UIPanel>& panel, LayerType type) {
  if (!panel) return;
  Place(panel, type);
  SortLayer(type);
  panel->GetNode()->SetScale(1);
  // TOP and NOTHING stay out of the opening order, so the message box or a parked panel is not
  // recorded as opened.
  if (type != TOP && type != NOTHING) PanelChange(panel, /*isOpen=*/true);
}

void UI::AddChildAt(const Ref<UIPanel>& panel, int index, LayerType type) {
  if (!panel) return;
  Place(panel, type);
  panel->GetNode()->SetSiblingIndex(index);
  // Must follow the index change, as the numbers go by sibling order. Unlike AddChild, this
  // records no opening.
  SortLayer(type);
}

void UI::Place(const Ref<UIPanel>& panel, LayerType type) {
  // A panel shown again before its delayed removal is due must not be taken away by it.
  CancelDelayedRemoval(panel);
  const Ref<Node> node = panel->GetNode();
  // Asked before SetParent, which changes the answer.
  const bool wasAlone = node->Parent() == Layers[ALONE];
  if (type == ALONE) ShowUnderAlone(false);
  node->SetParent(Layers[type]);
  // A parked panel gets no event, no ShowUI and no place in uiStack.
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
  // Each layer starts a block of OrdersPerLayer numbers; its children times OrdersPerPanel must
  // fit in there, or they reach into the block of the next layer.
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

// Takes the panel by value, so that a caller may pass an element of the lists edited below.
bool UI::RemoveChild(Ref<UIPanel> panel, bool destroy) {
  if (!PanelIsInUI(panel)) return false;
  // Checked before the move to NOTHING: a count of 1 means that this panel is the last on ALONE.
  if (panel->Parent() == Layers[ALONE] && Layers[ALONE]->ChildCount() == 1) {
    ShowUnderAlone(true);
    if (!m_triggerHUDMoveOutPanels.empty()) HUDPanleMove(false);
  }
  panel->GetNode()->SetParent(Layers[NOTHING]);
  panel->dispatchEvent(DataEvent(DataEvent::REM_FROM_UI));
  panel->HideUI();

  // Drops entries that test as gone as well, so back() is a panel that still exists.
  std::erase_if(uiStack, [&](const Ref<UIPanel>& listed) { return !listed || listed == panel; });
  if (!uiStack.empty()) uiStack.back()->ShowUI();
  PanelChange(panel, /*isOpen=*/false);
  if (destroy) panel->GetNode()->Destroy();
  return true;
}

void UI::RemoveChild(const Ref<UIPanel>& panel, float delay, bool destroy) {
  if (!panel) return;
  // It leaves the opening order at once, though it stays on its layer until the delay ends.
  std::erase(UIPalenSortList, panel);
  m_delayRemoveViews.push_back({panel, Clock::Game() + delay, destroy});
  Tweens::Call(panel, delay, [this] { RemoveDueViews(); });
}

// In the order queued. The wake-up and the clock may differ by their rounding.
void UI::RemoveDueViews() {
  constexpr double Rounding = 1e-3;
  // A wake-up at 0.9995 for a removal due at 1.0 still counts, as 0.9995 + 0.001 = 1.0005.
  const double now = Clock::Game() + Rounding;
  std::vector<DelayRemove> due;
  std::erase_if(m_delayRemoveViews, [&](const DelayRemove& entry) {
    if (entry.m_removeTime > now) return false;
    due.push_back(entry);
    return true;
  });
  // Done after the queue has been edited, because the HideUI of a removed panel may itself queue
  // or cancel removals.
  for (const DelayRemove& entry : due) RemoveChild(entry.m_panel, entry.m_destroy);
}

void UI::CancelDelayedRemoval(const Ref<UIPanel>& panel) {
  std::erase_if(m_delayRemoveViews, [&](const DelayRemove& entry) { return entry.m_panel == panel; });
}

void UI::RemAllChild(LayerType layerType, const std::vector<std::string>& ignoreChildNames, bool destroy) {
  const Ref<Node>& layer = Layers[layerType];
  for (const Ref<Node>& child : layer->Children()) {
    // An earlier removal in this loop may have moved a sibling elsewhere.
    if (child->Parent() != layer || ListExtension::Contains(ignoreChildNames, child->Name())) continue;
    // RemoveChild refuses nodes without a panel, and those on SUNDRY or NOTHING; they are only
    // detached, whatever `destroy` says.
    if (!RemoveChild(child->Get<UIPanel>(), destroy)) child->SetParent(nullptr);
  }
}

std::string UI::getUIPanelName(const Ref<UIPanel>& panel) {
  std::string name = panel->GetNode()->Name();
  constexpr std::string_view CopyMark = "(Clone)";
  // Removes each mark, so a copy of a copy, "Shop(Clone)(Clone)", gives "Shop".
  for (size_t at; (at = name.find(CopyMark)) != name.npos;) name.erase(at, CopyMark.size());
  return name;
}

bool UI::PanelIsInUI(const Ref<const UIPanel>& panel) const {
  if (!panel) return false;
  const auto holdsIt = [&](LayerType type) { return panel->Parent() == Layers[type]; };
  // SUNDRY and NOTHING do not count, so a parked panel is not open.
  return std::ranges::any_of(std::array{MIDDLE, BOTTOM, TOP, ALONE}, holdsIt);
}

Ref<UIPanel> UI::GetTopChild(LayerType type) const {
  const int count = Layers[type]->ChildCount();
  return count == 0 ? nullptr : Layers[type]->Child(count - 1)->Get<UIPanel>();
}

Ref<UIPanel> UI::OpenedBeforeLast(size_t steps) const {
  // With A, B and C opened in turn, 0 gives C, 2 gives A and 3 gives none.
  return steps < UIPalenSortList.size() ? UIPalenSortList[UIPalenSortList.size() - 1 - steps] : nullptr;
}

void UI::PanelChange(const Ref<UIPanel>& panel, bool isOpen) {
  // Erased first, so a panel opened again moves to the end and is listed once.
  std::erase(UIPalenSortList, panel);
  if (isOpen) UIPalenSortList.push_back(panel);
  UpdateScreeName(GetTopUI());
}

void UI::UpdateScreeName(const Ref<UIPanel>& panel) {
  // Names are compared, not panels: another panel of the same name sends no event and leaves the
  // banner as it is.
  if (!panel || getUIPanelName(panel) == ScreenName) return;
  ScreenName = getUIPanelName(panel);
  ScreenTrackEvent{.Name = ScreenName}.Trigger();
  UpdateBanner(panel);
}

void UI::UpdateBanner(const Ref<UIPanel>& panel) {
  if (!GameStart::HasFinished()) return;
  // One panel on MIDDLE that forbids the banner is enough to hide it; children without a panel do
  // not object.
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
    // Each mask is turned off in opening order, and the last one found is turned on again, so only
    // the newest shows.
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
      // Animators without that state are left as they are.
      if (animator->HasState(state)) animator->Play(state);
    }
  }
}
