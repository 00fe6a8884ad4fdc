#pragma once

#include "core/Prelude.h"

struct IapShopElement;

namespace devtools {

// The "GM" panel and its shortcuts, which edit the player and drive the features. Only in debug mode.
class DebugTools : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGUI();
  void Reload();
  void DrawValues();
  void DrawActions();
  void DrawPacks();
  void Apply() const;
  void ListPacks();

  bool showsButton_ = false;
  bool isOpen_ = false;
  bool showsPacks_ = false;
  std::vector<const IapShopElement*> packs_;

  // As edited; Apply writes them to the records.
  std::string cash_, level_, cardChapterIndex_;
  int isPayer_ = 0, hasNoAds_ = 0, hasPassNoAds_ = 0, hasBeginnerPack_ = 0;
  int subscription_ = -1, shopList_ = 0, offerStrategy_ = 0;
  std::string passPoints_, league_, fakePlayers_;
};

}  // namespace devtools
