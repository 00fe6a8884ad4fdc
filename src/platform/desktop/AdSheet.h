#pragma once

#include "engine/Engine.h"
#include "platform/AdNotice.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {

// The placeholder for a full-screen ad. It is modal, and can be watched to its end or skipped.
class AdSheet : public engine::Script {
 public:
  enum class Format { Interstitial, Rewarded };
  using Report = std::function<void(AdEvent)>;

  // "Desktop.Ads.Answer" says whether there are ads to load; with no network there are none.
  static bool HasFill();
  static bool IsOpen();
  // Reports Opened, Impression, Rewarded if it is a video that was watched, and Closed; or only ShowFailed.
  // "Desktop.AdShow.Answer" can make it fail, or close as if skipped.
  static void Present(Format format, Report report);

 private:
  void Begin(Outcome outcome);
  engine::Task<> Play();
  void Close();

  WIDGET(engine::Text, Kind);
  WIDGET(engine::Text, Status);
  WIDGET(engine::Slider, Progress);
  WIDGET(engine::Button, CloseBtn);
  WIDGET(engine::Button, OkBtn);

  Report report_;
  bool isRewarded_ = false;
};

}  // namespace platform::desktop
