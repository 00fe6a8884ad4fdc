#pragma once

#include "core/Prelude.h"

// TODO(wordday): the home screen gives it the children "btn" and "badge".
class WordDayWidget : public Script {
  void OnCreated() override { SetActive(false); }
};
