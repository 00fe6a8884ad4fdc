#pragma once

#include "services/account/DeleteSaveConfirmModule.h"

// A screen of its own, since it opens while the first question is still closing.
class DeleteSaveConfirmModule2 : public DeleteSaveConfirmModule {
 public:
  DeleteSaveConfirmModule2() : DeleteSaveConfirmModule("UI/DeleteSaveConfirmUI2") {}
};
