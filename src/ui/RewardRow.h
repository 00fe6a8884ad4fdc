#pragma once

#include "core/Prelude.h"

// A line of a reward bubble: a picture and its amount.
class RewardRow : public Script {
 public:
  struct Content {
    std::string sprite;
    std::string amount;
  };

  // One row for each entry, under the template's parent.
  static void List(const Ref<RewardRow>& model, const std::vector<Content>& contents) {
    auto content = contents.begin();
    for (const Ref<RewardRow>& row : Populate(model->Parent(), model, contents.size())) {
      row->Icon->SetSprite(content->sprite);
      row->Count->SetText(content->amount);
      ++content;
    }
  }

 private:
  WIDGET(Image, Icon);
  WIDGET(Text, Count);
};
