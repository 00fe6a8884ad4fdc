#include "data/net/NetworkTime.h"

#include <atomic>
#include <thread>

#include "core/Util.h"
#include "engine/net/Udp.h"

namespace NetworkTime {
namespace {

constexpr size_t PacketSize = 48;
constexpr char ClientOfVersion3 = 0x1B;
constexpr int ServerMode = 4;
constexpr size_t TransmitTimeAt = 40;
constexpr int64_t SecondsFrom1900To1970 = 2'208'988'800;
constexpr double TimeoutSeconds = 5;

// Shared with the worker, which may outlive the task and even the program's statics.
struct Answer {
  std::atomic<int64_t> curTimestamp = 0;
  std::atomic<bool> isFinish = false;
};

void FetchNetworkTime(const std::string& host, int port, const std::shared_ptr<Answer>& answer) {
  std::string request(PacketSize, '\0');
  request[0] = ClientOfVersion3;
  answer->curTimestamp = ParseReply(Udp::Exchange(host, port, request, TimeoutSeconds).value_or(""));
  answer->isFinish = true;
}

}  // namespace

int64_t ParseReply(std::string_view reply) {
  if (reply.size() != PacketSize || (reply[0] & 0b111) != ServerMode) return 0;
  int64_t seconds = 0;
  for (const char byte : reply.substr(TransmitTimeAt, 4))
    seconds = seconds << 8 | static_cast<unsigned char>(byte);
  if (seconds == 0) return 0;
  // The field starts again from 0 in 2036.
  if (seconds < SecondsFrom1900To1970) seconds += int64_t{1} << 32;
  return seconds - SecondsFrom1900To1970;
}

Task<int64_t> GetTimestamp() {
  const std::string host = Settings::Text("Ntp.Host");
  // A virtual clock is true by definition, and asks nobody but a server on this machine.
  if (host.empty() || (Clock::IsVirtual() && host != "127.0.0.1")) co_return 0;

  const auto answer = std::make_shared<Answer>();
  if (Util::IsInternetReachable()) {
    std::thread(FetchNetworkTime, host, Settings::Get<int>("Ntp.Port"), answer).detach();
    co_await WaitUntil([answer] { return answer->isFinish.load(); });
  }
  const int64_t timestamp = answer->curTimestamp;
  if (timestamp == 0) {
    Log::Error("FetchNetworkTime From Server Error");
  } else {
    Log::Info("Network time: {} ({})", DateTime::FromUnixMilliseconds(timestamp * 1000).ToLocal().ToIso(),
              timestamp);
  }
  co_return timestamp;
}

}  // namespace NetworkTime
