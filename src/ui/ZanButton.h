#pragma once

#include "core/Prelude.h"

namespace Corvane::UI {

// Lets the button of its node take one click, until it is armed again.
class ZanButton : public Script {
 public:
  template <class Receiver, class Callback>
  void OnClick(Receiver* receiver, Callback callback) {
    Clicked.RemoveAllListeners();
    Clicked.AddListener(receiver, callback);
  }
  void ResetButton() { isClick = false; }
  // The first text inside the button.
  Ref<Text> buttonTxt() const { return OwnNode().GetAll<Text>().at(0); }

  WIDGET_AT(Button, button, ".");
  Signal<> Clicked;
  // What a click does while the button is spent.
  Signal<>& ButtonGrayHandler() { return grayHandler; }
  bool oneClick = true;

 private:
  void OnBound() override { button->OnClick(this, &ZanButton::OnPressed); }

  void OnPressed() {
    if (oneClick && isClick) return grayHandler.Invoke();
    if (oneClick) isClick = true;
    Clicked.Invoke();
  }

  Signal<> grayHandler;
  bool isClick = false;
};

}  // namespace Corvane::UI

using Corvane::UI::ZanButton;
