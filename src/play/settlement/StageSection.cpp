/*
 * Runs a bar from the score before a level to the score after it. The constructor takes the
 * level's gain off the score, finds the stage for the result and draws the bar there. FillBar then
 * calls Step with its progress, and Step swaps in the new target once the first is reached and
 * redraws through ShowScore.
 */
#include "play/settlement/StageSection.h"

#include "data/tables/RewardTables.h"
#include "play/PlayRules.h"

// Members are set in the order of their declaration, and that order matters: StageFor reads
// scoring_ and oldscore and writes outindex, so all three come before stage_. A score of 130 with
// a disscore of 30 starts the bar at 100; a gain larger than the score starts it at 0.
StageSection::StageSection(ScoreBar bar, Scoring scoring)
    : bar_(std::move(bar)),
      scoring_(scoring),
      oldscore(std::max(scoring.score - scoring.disscore, 0)),
      stage_(&StageFor(oldscore, outindex)),
      oldtargetnum(stage_->TargetNum) {
  ShowScore(oldscore);
}

const ProgressRewardElement& StageSection::StageFor(int score, int& index) const {
  const auto* stage =
      GameLogic::GetRewardElementsByType(scoring_.eventType, score, index, scoring_.isMidWeek);
  if (!stage) throw Error("ProgressReward: expected a stage of event type {}", scoring_.eventType);
  return *stage;
}

bool StageSection::CanShowReward() const {
  // True when this level crossed the target: 90 to 110 crosses 100, but a start at 100 does not.
  return oldscore < stage_->TargetNum && scoring_.score >= stage_->TargetNum;
}

Task<> StageSection::Fly(Flight flight) {
  constexpr float ShrinkSeconds = 0.2f;
  constexpr float FlightSeconds = 0.5f;
  co_await Tweens::Scale(flight.badge, 0, ShrinkSeconds)->Finished();
  flight.mover->SetLocalPosition(Vec2(0));
  flight.mover->SetScale(flight.startScale);
  flight.mover->SetActive(true);
  // Not awaited, so the mover shrinks while it travels; both take FlightSeconds.
  Tweens::Scale(flight.mover, flight.endScale, FlightSeconds);
  co_await Tweens::WorldMove(flight.mover, flight.icon->WorldPosition(), FlightSeconds)->Finished();
  flight.mover->SetActive(false);
}

Wait StageSection::FillBar() {
  return bar_.Run(this, Ease::Linear, [this](float progress) { Step(progress); });
}

void StageSection::Step(float progress) {
  // A mid-week level may earn a single point, so that bar moves smoothly; the race's moves by whole points.
  const float gained = scoring_.disscore * progress;
  const float score = oldscore + (scoring_.isMidWeek ? gained : std::trunc(gained));
  // The exchange runs only once the target is reached, and hasTurned_ then keeps later steps from
  // turning again.
  if (score >= oldtargetnum && !std::exchange(hasTurned_, true)) {
    int index = 0;
    // The lookup uses the final score, and its local index leaves outindex on the stage where the
    // bar started.
    oldtargetnum = StageFor(scoring_.score, index).TargetNum;
    OnTargetReached();
  }
  ShowScore(score);
}

// Only the last stage's target can be passed, and then there is none to show.
void StageSection::ShowScore(float score) {
  const int whole = static_cast<int>(score);
  bar_.rate->SetText(whole > oldtargetnum ? std::to_string(whole)
                                          : fmt::format("{}/{}", whole, oldtargetnum));
  bar_.SetFill(score, oldtargetnum);
}
