#pragma once

#include "progression/cards/CardGroupEffectUIView.h"
#include "ui/ScreenModule.h"

enum class SetOccasion { Explained, JustCompleted };

// Shows a set's privilege. The parameter is the set's id, and the data a SetOccasion.
class CardGroupEffectUIModule : public ScreenModule<CardGroupEffectUIView> {
 public:
  CardGroupEffectUIModule() : ScreenModule("UI/CardGroupEffectUI") {}

 private:
  void OnOpen() override;
  Task<> Present(bool celebrates);
};
