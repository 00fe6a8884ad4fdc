#pragma once

#include "core/AudioMng.h"

// Answers the sound cue of its node's start clip.
class PlayStartSound : public Script {
  void OnBound() override { ani->OnEvent("PlayStartSoundFunc", this, &PlayStartSound::PlayStartSoundFunc); }
  void PlayStartSoundFunc() { PlaySound("level_start"); }

  WIDGET_AT(Animator, ani, ".");
};
