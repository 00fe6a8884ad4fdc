/*
 * Gives both wheels one way to draw a slot, wait for a rewarded video and grey out a key.
 */
#include "live/wheels/WheelRules.h"

#include "core/RandomHelper.h"
#include "core/Util.h"
#include "shop/ads/AdLogic.h"

namespace WheelRules {

std::optional<int> Draw(const std::vector<int>& weights) {
  const std::vector<int> drawn = RandomHelper::GetRandomList(weights, 1);
  // The list holds a single index. Both wheels take the result with value(), which throws if it is
  // empty.
  if (!drawn.empty()) return drawn.front();
  Log::Error("随机出错了没有随机出来id");
  return std::nullopt;
}

Task<bool> OnShowRewarded() {
  const bool isEarned = co_await AdLogic::Instance().ShowRewarded();
  Log::Info("isEarned:  看视频完成 {}", TrueOrFalse(isEarned));
  co_return isEarned;
}

void SetKeyOpen(Button& key, bool isOpen) {
  key.SetInteractable(isOpen);
  // Covers the images found under the key's node, so icons on it turn grey too.
  for (const Ref<Image>& image : key.GetNode()->GetAll<Image>()) image->SetGrey(!isOpen);
}

}  // namespace WheelRules
