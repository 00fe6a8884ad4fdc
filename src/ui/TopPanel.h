#pragma once

#include "ui/UI.h"

// The one instance of a panel that lives on the top layer, made on first use and again after a restart.
template <class T>
T& TopPanel(const char* resource, bool isShown) {
  static Ref<T> instance;
  if (!instance) {
    instance = Views::Instantiate<T>(resource, UI::Instance().GetLayer(UI::NOTHING));
    UI::Instance().AddChild(instance, UI::TOP);
    instance->GetNode()->SetActive(isShown);
  }
  return *instance;
}
