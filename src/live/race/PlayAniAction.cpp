/*
 * Hands the chest clip's PlayGetReward event to MedalBoxGetModule by calling its MoveToFly.
 */
#include "live/race/PlayAniAction.h"

#include "live/race/MedalBoxGetModule.h"

void PlayAniAction::OnBound() {
  WidgetOn<Animator>(GetNode())->OnEvent("PlayGetReward", this, &PlayAniAction::PlayGetReward);
}

void PlayAniAction::PlayGetReward() { GetModule<MedalBoxGetModule>()->MoveToFly(); }
