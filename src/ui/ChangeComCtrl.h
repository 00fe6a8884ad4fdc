#pragma once

#include "core/GameEventManager.h"

// A two-state switch; the kit's <Switch> is its view.
class ChangeComCtrl : public Script {
 public:
  bool NowType() const { return nowtype; }
  // A change slides the knob and tells the listeners.
  void SetNowType(bool type);
  // Only redraws.
  void SetType(bool type);
  // Starts from a saved value, telling nobody.
  void Init(bool type);

  template <class Receiver, class Callback>
  void SetAction(Receiver* receiver, Callback callback) {
    CallBack.AddListener(receiver, callback);
  }
  template <class Receiver, class Callback>
  void RemoveAction(Receiver* receiver, Callback callback) {
    CallBack.RemoveListener(receiver, callback);
  }
  void RemoveAllListener() { CallBack.RemoveAllListeners(); }

  std::string CloseBG = "kit/switch-off", OpenBG = "kit/switch-on";
  std::string CloseIcon = "kit/knob-off", OpenIcon = "kit/knob-on";

 private:
  void OnBound() override;

  WIDGET(Image, Icon);
  WIDGET(Image, Bg);
  WIDGET(Node, ClosePoint);
  WIDGET(Node, OpenPoint);
  WIDGET_AT(Button, ThisBtn, ".");

  GameEvent<bool> CallBack;
  bool nowtype = false;
};
