#pragma once

#include "core/Prelude.h"

struct NTPLocalTimeData;

// Knows by how much the device's clock is ahead of true time. The offset comes from the network, and is tied
// to the uptime, which the player cannot change.
class NTPLocalTime : public Script {
 public:
  NTPLocalTime();
  ~NTPLocalTime() override;
  static NTPLocalTime& Instance();

  DateTime Now() const { return UtcNow().ToLocal(); }
  DateTime UtcNow() const { return DateTime::UtcNow().AddSeconds(-static_cast<float>(timeOffset)); }
  Task<> UpdateTimeOffsetFromNTP();

 private:
  void OnCreated() override { SessionStart(); }
  void OnPause(bool paused) override;
  void OnQuit() override { SessionEnd(); }

  void SessionStart();
  void SessionEnd();
  int64_t getOffset() const;
  void UpdateOffset(int64_t referenceTimestamp);

  std::unique_ptr<NTPLocalTimeData> data;
  int64_t timeOffset = 0;
};
