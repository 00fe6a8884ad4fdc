#pragma once

#include "core/Prelude.h"

// Shows the time that the open offer has left, and switches its price key off when that has run out.
class OfferClock : public Object {
 public:
  void Follow(Ref<Text> label, Ref<Button> priceKey);
  void ShowEnded();

 private:
  void ShowTimeLeft(const std::string& text) { label_->SetText(text); }
  void OnOfferOver();

  Ref<Text> label_;
  Ref<Button> priceKey_;
};
