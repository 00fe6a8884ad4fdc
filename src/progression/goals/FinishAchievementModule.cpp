/*
 * Shows queued toasts in turn: a tip starts at once if none is showing, otherwise it waits for the
 * timer that removes the current one.
 */
#include "progression/goals/FinishAchievementModule.h"

#include "core/AssetRules.h"
#include "core/ZanTimer.h"

namespace {

constexpr float ToastSeconds = 3;

}  // namespace

void FinishAchievementModule::AddQueueData(ShowFinishTips tip) {
  showQueue.push(std::move(tip));
  if (!isShow) ShowNext();
}

void FinishAchievementModule::ShowNext() {
  // Turns false once the queue is empty, which lets the next added tip start by itself.
  isShow = !showQueue.empty();
  if (!isShow) return;
  const ShowFinishTips tip = std::move(showQueue.front());
  showQueue.pop();

  ShowView();
  View->title->SetText(tip.title);
  View->icon->SetSprite(GameLogic::LoadAsset("Task/" + tip.picName));
  View->icon->SetNativeSize();
  ZanTimer::RegisterOnceTime(this, ToastSeconds, [this] {
    RemoveView();
    ShowNext();
  });
}
