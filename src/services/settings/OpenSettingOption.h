#pragma once

// Where the side menu was opened from.
struct OpenSettingOption {
  bool isFromHome = false;
  bool isFromNormalGame = false;
  bool isFromDCGame = false;
};
