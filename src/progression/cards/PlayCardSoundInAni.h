#pragma once

#include "core/AudioMng.h"

// Lets the clips of its node play the cards' sounds.
class PlayCardSoundInAni : public Script {
 public:
  WIDGET_AT(Animator, ani, ".");

 private:
  void OnBound() override {
    ani->OnEvent("PlaySkill1", this, [] { PlaySound("skill_1"); });
    ani->OnEvent("PlaySkill2", this, [] { PlaySound("skill_2"); });
    ani->OnEvent("PlaySkill3", this, [] { PlaySound("skill_3"); });
    ani->OnEvent("Playexchange", this, [] { PlaySound("exchange"); });
  }
};
