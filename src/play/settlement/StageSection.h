#pragma once

#include "play/settlement/ScoreBar.h"

struct ProgressRewardElement;

// What the race and the mid-week sections share: a bar that runs from the score before the level to the score
// after it, and turns to the next stage when it reaches a target. One lasts for one opening of the screen.
class StageSection : public Object {
 protected:
  struct Scoring {
    int eventType;
    bool isMidWeek;
    int score;
    // By this level.
    int disscore;
  };

  // The points' badge shrinks away, and the mover's picture flies from there to the bar's icon.
  struct Flight {
    Ref<Node> badge;
    Ref<Node> mover;
    Ref<Node> icon;
    float startScale = 0.8f;
    float endScale = 0.3f;
  };

  StageSection(ScoreBar bar, Scoring scoring);

  // The stage that the bar starts in, and its place among the event's stages.
  const ProgressRewardElement& Stage() const { return *stage_; }
  int StageIndex() const { return outindex; }
  bool CanShowReward() const;

  Task<> Fly(Flight flight);
  Wait FillBar();
  // At most once, while the bar fills.
  virtual void OnTargetReached() {}

  // The section's button is dead until its bar has filled.
  bool cantapRace = false;

 private:
  const ProgressRewardElement& StageFor(int score, int& index) const;
  void Step(float progress);
  void ShowScore(float score);

  ScoreBar bar_;
  Scoring scoring_;
  int oldscore;
  int outindex = 0;
  const ProgressRewardElement* stage_;
  int oldtargetnum;
  bool hasTurned_ = false;
};
