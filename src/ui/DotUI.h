#pragma once

#include "core/Prelude.h"

// One dot of a page indicator; the kit's <Dot> is its view.
class DotUI : public Script {
 public:
  void SetDisp(bool isLarge) {
    m_largeUI->SetActive(isLarge);
    m_smallUI->SetActive(!isLarge);
  }

 private:
  WIDGET(Node, m_smallUI);
  WIDGET(Node, m_largeUI);
};
