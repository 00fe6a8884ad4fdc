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
  void DrawWindow();
  void Reload();
  void DrawValues();
  void DrawActions();
  void DrawPacks();
  void Apply() const;
  void ListPacks();

  bool OpenGmManager = false;
  bool isopengm = false;
  bool IsShowShopPac = false;
  std::vector<const IapShopElement*> packgeList;

  // As edited; Apply writes them to the records.
  std::string cash, level, cardChapterIndex;
  int payplayerindex = 0, removeadindex = 0, BPremoveadindex = 0, shopopenlevelindex = 0;
  int sbindex = -1, shopindex = 0, packindex = 0;
  std::string AddBattlepassScore, legaus, num;
};

}  // namespace devtools
