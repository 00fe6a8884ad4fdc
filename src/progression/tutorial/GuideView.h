#pragma once

#include "ui/UIPanel.h"

// The overlay of the guides. It speaks through a bubble beside a pointer, or through a text box.
class GuideView : public UIPanel {
 public:
  // Hides all but the backdrop, and puts the text box back.
  void SetInit();
  void ShowBubble(const std::string& text);
  // With the button that confirms it.
  void ShowBox(const std::string& text);
  // Without: the player is to tap something else.
  void ShowShortBox(const std::string& text);
  void MoveBox(float by);
  // A step over a crowded screen has no clear room for its text, which rests on what it explains; nor, on
  // some, for the pointer.
  void RestOverScreen();
  void RestOverScreen(const NodeRef& pointer);
  // One highlight on each cell.
  std::vector<Ref<Button>> ShowSpots(const std::vector<NodeRef>& cells, float scale);
  void PointHandAt(const NodeRef& target);

  void HideUI() override { Hidden.Invoke(); }

  Signal<> Hidden;

  WIDGET(Button, thisBg);
  WIDGET(Node, Level1GuidePalen);
  WIDGET(Node, GuideTsPael);
  WIDGET(Node, GuideChooseItemPanel);
  WIDGET(Node, ChoosePoint);
  WIDGET(Node, GuideCommendPanel);
  WIDGET(Button, GotitBtn);
  WIDGET(Node, Level2Point);
  WIDGET(Node, Tsquan);
  WIDGET(Node, Hand);
  WIDGET(Node, GuideMask1);

 private:
  void OnBound() override { bubbleHome_ = GuideChooseItemPanel->LocalPosition(); }
  void ClearMarks();

  WIDGET(Node, Level2GuidePanel);
  WIDGET(Text, GuideChooseItemTs);
  WIDGET(Text, GuideCommendTS);
  WIDGET(Button, Light);
  WIDGET(Node, LightParent);
  Vec2 bubbleHome_{0};
};
