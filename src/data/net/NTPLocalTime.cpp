#include "data/net/NTPLocalTime.h"

#include "core/SceneSingleton.h"
#include "data/net/NetworkTime.h"
#include "data/save/Storage.h"
#include "data/save/StorageHelp.h"
#include "platform/IDevice.h"

// The anchor: the device's clock, its uptime and the offset at one moment, in seconds.
struct NTPLocalTimeData : SavedRecord<NTPLocalTimeData> {
  int64_t LastTimestamp = 0;
  int64_t LastUptime = 0;
  int64_t LastOffset = 0;
  std::string BootId;
  MEMBERS(NTPLocalTimeData, LastTimestamp, LastUptime, LastOffset, BootId);
};

namespace {

constexpr int64_t NoUptime = -1;

int64_t GetSysUptime() { return platform::Get<platform::IDevice>().vtcUptime(); }
std::string BootId() { return platform::Get<platform::IDevice>().BootId(); }
int64_t DeviceTimestamp() { return Clock::UtcMilliseconds() / 1000; }

// The file may have been damaged, and beyond some three centuries its sums would overflow.
bool IsSound(const NTPLocalTimeData& data) {
  constexpr int64_t Farthest = 10'000'000'000;
  return std::ranges::all_of(std::array{data.LastTimestamp, data.LastUptime, data.LastOffset},
                             [](int64_t seconds) { return seconds >= -Farthest && seconds <= Farthest; });
}

}  // namespace

NTPLocalTime::NTPLocalTime() : data(std::make_unique<NTPLocalTimeData>()) {}
NTPLocalTime::~NTPLocalTime() = default;

NTPLocalTime& NTPLocalTime::Instance() {
  return SceneSingleton<NTPLocalTime>("NTPLocalTimeSingleton", Lifetime::AcrossReloads);
}

// Whatever the wall clock has moved beyond the uptime was the player's doing.
int64_t NTPLocalTime::getOffset() const {
  const int64_t awake = GetSysUptime() - data->LastUptime;
  return awake < 0 ? 0 : data->LastOffset + (DeviceTimestamp() - data->LastTimestamp) - awake;
}

void NTPLocalTime::UpdateOffset(int64_t referenceTimestamp) {
  data->LastTimestamp = DeviceTimestamp();
  data->LastUptime = GetSysUptime();
  data->LastOffset = data->LastTimestamp - referenceTimestamp;
  data->BootId = BootId();
}

void NTPLocalTime::OnPause(bool paused) {
  if (paused) {
    SessionEnd();
  } else {
    SessionStart();
  }
}

void NTPLocalTime::SessionStart() {
  timeOffset = 0;
  if (GetSysUptime() == NoUptime) return;
  StorageHelp::Load(*data);
  if (!IsSound(*data)) *data = NTPLocalTimeData();
  if (data->LastTimestamp == 0) data->LastTimestamp = DeviceTimestamp();
  if (data->LastUptime == 0) data->LastUptime = GetSysUptime();
  // The uptime alone misses a reboot after which the machine has been up for longer than before.
  const bool hasRebooted =
      GetSysUptime() < data->LastUptime || (!data->BootId.empty() && data->BootId != BootId());
  if (hasRebooted) UpdateOffset(DeviceTimestamp());
  timeOffset = getOffset();
}

void NTPLocalTime::SessionEnd() {
  if (GetSysUptime() == NoUptime) return;
  UpdateOffset(DeviceTimestamp() - getOffset());
  data->Save();
}

Task<> NTPLocalTime::UpdateTimeOffsetFromNTP() {
  const int64_t timestamp = co_await NetworkTime::GetTimestamp();
  if (timestamp == 0) co_return;
  UpdateOffset(timestamp);
  timeOffset = getOffset();
}
