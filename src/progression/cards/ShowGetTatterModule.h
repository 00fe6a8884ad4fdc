#pragma once

#include "ui/ScreenModule.h"

class ShowGetTatterUIView : public UIPanel {
 public:
  WIDGET(Node, EndPos);
  WIDGET(Text, ShowTatterText);
  WIDGET_AT(Text, ShowGetTatterNum, "GetTatterAni/ShowGetTatterNum");
  // Hidden templates.
  WIDGET(Node, MoveTatterImage);
  WIDGET(Node, MoveEffect);
  WIDGET(Animator, GetTatterAni);
};

// Flies a duplicate's shards to a counter, which counts from `startnum` up by `getnum`. With `NotClose` the
// counter stays for the next flight.
class ShowGetTatterModule : public ScreenModule<ShowGetTatterUIView> {
 public:
  ShowGetTatterModule() : ScreenModule("UI/ShowGetTatterUI", {.openClip = "", .playsOpenSound = false}) {}

  // A burst of `showtatternum` pieces.
  Task<> Init2(NodeRef Startpos, int startnum, int getnum, int showtatternum, bool NotClose, Action over);
  // A single piece.
  Task<> Init(NodeRef Startpos, int startnum, int getnum, bool NotClose, Action over);

 private:
  Task<> FlyPiece(Vec2 from, bool showsGain, int getnum);
  Task<> Land(Ref<Node> piece, float seconds);
  void ShowGain(int getnum);
  Wait CountUp(int startnum, int getnum);
  void Finish(bool NotClose, Action over);
};
