#pragma once

#include "core/Prelude.h"

// What a cloud copy tells of itself, for choosing between two.
struct CloudSummary {
  int ClientVersion = 0;
  DateTime Time;
  int Lv = 0;
  int Coins = 0;
  MEMBERS(CloudSummary, ClientVersion, Time, Lv, Coins);

  static CloudSummary OfThisDevice();
  // Throws unless the text holds every member.
  static CloudSummary Parse(std::string_view displayData);

  std::string TimeText() const;
  std::string LevelText() const { return fmt::format("Lv.{}", Lv); }
};
