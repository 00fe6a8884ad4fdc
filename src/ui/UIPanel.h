#pragma once

#include "core/Eventdispacher.h"

// The base of every view: the script on its root, holding its widgets.
class UIPanel : public Script, public Eventdispacher {
 public:
  // When it is put on a layer, or is on top of the middle layer again.
  virtual void ShowUI() {}
  // When it leaves a visible layer.
  virtual void HideUI() {}

  bool isInUI() const;
  // The view's place from its anchors, and what its size adds to theirs.
  Vec2 Position() const { return OwnNode().AnchoredPosition(); }
  void Position(Vec2 position) { OwnNode().SetAnchoredPosition(position); }
  Vec2 Size() const { return OwnNode().SizeDelta(); }
  bool visible() const { return OwnNode().IsActive(); }
  void visible(bool shown) { OwnNode().SetActive(shown); }
  // Empty unless the view has a child "Mask" with an image.
  Ref<Image> Mask() const;
  // A shield over the whole view swallows every tap.
  void SetShielded(bool shielded);

  // The banner may show while this panel is on the middle layer.
  bool CanShowBanner = false;
  // Every view declares them; nothing reads them, the root going by the node's name.
  std::string panelName = "noName";
  bool HaveMask = false;

 private:
  Ref<Node> shield_;
};
