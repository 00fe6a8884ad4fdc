#pragma once

#include "ui/UIPanel.h"

// The root under which every panel is shown. A panel shows by moving into a visible layer, and is parked on
// the inactive layer NOTHING otherwise.
class UI : public Object, public Eventdispacher {
 public:
  enum LayerType { TOP, ALONE, MIDDLE, BOTTOM, NOTHING, SUNDRY };
  static constexpr int OrdersPerLayer = 1000;
  static constexpr int OrdersPerPanel = 20;

  static UI& Instance();

  Ref<Node> GetLayer(LayerType type) const { return Layers[type]; }
  void SetUIVisible(LayerType type, bool visible) { Layers[type]->SetActive(visible); }

  // Parks a freshly made view.
  static void InitUIPanel(const Ref<UIPanel>& panel);
  void AddChild(const Ref<UIPanel>& panel, LayerType type);
  void AddChildAt(const Ref<UIPanel>& panel, int index, LayerType type);
  // Answers whether the panel was on a visible layer.
  bool RemoveChild(Ref<UIPanel> panel, bool destroy = false);
  // Adding the panel again in the meantime cancels the removal.
  void RemoveChild(const Ref<UIPanel>& panel, float delay, bool destroy);
  void RemAllChild(LayerType layerType, const std::vector<std::string>& ignoreChildNames = {},
                   bool destroy = false);

  bool PanelIsInUI(const Ref<const UIPanel>& panel) const;
  Ref<UIPanel> GetTopChild(LayerType type) const;
  // The last and the last but one to have been opened, the top layer aside.
  Ref<UIPanel> GetTopUI() const { return OpenedBeforeLast(0); }
  Ref<UIPanel> GetSecondUI() const { return OpenedBeforeLast(1); }
  // The node's name without any copy's mark.
  static std::string getUIPanelName(const Ref<UIPanel>& panel);

  void UpdateBanner(const Ref<UIPanel>& panel);
  // Leaves only the mask of the last panel that has one.
  void ChangeMaskUIPanel();
  Ref<Node> PlayEffect(const std::string& path, Vec2 position, LayerType type);
  // Plays "InStage" or "OutStage" on the animators of the middle and bottom layers that have them.
  void HUDPanleMove(bool isIn);

  // The middle of a node's rectangle, on the canvas.
  static Vec2 GetTransformInUiPosition(const NodeRef& node) { return node->CanvasRect().Centre(); }
  static Vec2 WorldPostionToUIPostion(Vec2 world) {
    return world * CanvasUnitsPerWorldUnit + CanvasSize / 2.f;
  }
  static Vec2 GetRectMousePosition(const NodeRef& node) { return node->FromCanvas(Input::PointerPosition()); }
  static bool MouseHit(const NodeRef& node) { return node->LocalRect().Contains(GetRectMousePosition(node)); }
  Vec2 MousePosition() const { return GetRectMousePosition(Layers[MIDDLE]); }
  Vec2 GetRectInUiPosition(const NodeRef& node) const {
    return Layers[MIDDLE]->FromCanvas(node->CanvasPosition());
  }
  bool MouseIsHit() const { return static_cast<bool>(MouseIsHit1()); }
  // What the pointer is over.
  Ref<Node> MouseIsHit1() const;
  static float StageWidth() { return Instance().Root->Size().x; }
  static float StageHeight() { return Instance().Root->Size().y; }
  static float ScalerWidth() { return Instance().s_scalerWidth; }
  static float ScalerHeight() { return Instance().s_scalerHeight; }

  template <class T>
  Ref<T> FindView() const {
    const std::vector<Ref<T>> views = Root->GetAll<T>();
    return views.empty() ? nullptr : views.front();
  }

  // The screen last reported.
  std::string ScreenName;

 private:
  void CreatUIRoot();
  void AddUILayer(LayerType type, std::string name, const NodeRef& parent);
  void Place(const Ref<UIPanel>& panel, LayerType type);
  void SortLayer(LayerType type);
  void ShowUnderAlone(bool show);
  void PanelChange(const Ref<UIPanel>& panel, bool isOpen);
  void UpdateScreeName(const Ref<UIPanel>& panel);
  void CancelDelayedRemoval(const Ref<UIPanel>& panel);
  void RemoveDueViews();
  Ref<UIPanel> OpenedBeforeLast(size_t steps) const;

  // The size that the canvas is laid out in.
  static inline float s_scalerWidth = 0, s_scalerHeight = 0;
  Ref<Node> Root;
  std::array<Ref<Node>, SUNDRY + 1> Layers;
  // The panels of the middle layer, latest last.
  std::vector<Ref<UIPanel>> uiStack;
  // The panels in the order they were last opened.
  std::vector<Ref<UIPanel>> UIPalenSortList;
  // Panels whose leaving the alone layer brings the others back on stage; no screen lists one.
  std::vector<Ref<UIPanel>> m_triggerHUDMoveOutPanels;
  struct DelayRemove {
    Ref<UIPanel> m_panel;
    // On the game clock.
    double m_removeTime;
    bool m_destroy;
  };
  std::vector<DelayRemove> m_delayRemoveViews;
};
