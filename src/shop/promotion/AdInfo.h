#pragma once

#include "core/Prelude.h"

// What the cross-promotion server tells.

enum class PlacementType { MainBlock, ClearBlocks };

// A title that can be promoted, with its id in each store.
struct AppInfo {
  std::string app, apple, googlePlay, amazon;
  MEMBERS(AppInfo, app, apple, googlePlay, amazon);
};

struct AdInfo {
  std::string toApp;
  std::string placement;
  // The creative's file name.
  std::string adName;
  float eCPM = 0;
  MEMBERS(AdInfo, toApp, placement, adName, eCPM);

  bool IsFor(PlacementType type) const {
    return placement == (type == PlacementType::MainBlock ? "MainBlock" : "ClearBlocks");
  }
};

struct BasicInfo {
  std::vector<AppInfo> appInfos;
  // The most blocks on one level-end bar.
  int clearUIBlockNum = 0;
  // How often a title may fill the home block in one run before the others get their turn.
  int mainUIMaxSameAppNum = 0;
  // The most bars after one update, and the most that one title is in for all time; 0 or less for no limit.
  int clearUIMaxCPDisplayNum = -1;
  int clearUIMaxAppDisplayNum = -1;
  MEMBERS(BasicInfo, appInfos, clearUIBlockNum, mainUIMaxSameAppNum, clearUIMaxCPDisplayNum,
          clearUIMaxAppDisplayNum);
};
