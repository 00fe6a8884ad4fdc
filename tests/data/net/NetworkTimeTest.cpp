/*
 * Checks how the game tells true time from a device clock that may be wrong. TimeServer answers a
 * single request with prepared bytes, and Device supplies an uptime and a boot identifier that the
 * tests can change. Correct runs a whole exchange with that server, while InBackground moves the
 * wall clock during a pause. Offset then shows how far ahead the device's clock is held to be. The
 * exchange uses a real thread and socket, though the game itself runs in virtual time.
 */
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/AppConfig.h"
#include "data/net/NTPLocalTime.h"
#include "data/net/NetworkTime.h"
#include "data/save/SecurityUtil.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/GameTest.h"

namespace {

constexpr int64_t Hour = 3600;

std::string ReplyAt(int64_t unixSeconds) {
  // NTP counts from 1900 in 32 bits, which run out in 2036, and the cast wraps just as the
  // protocol does: 2,200,000,000 becomes 4,408,988,800 and is sent as 114,021,504.
  const auto since1900 = static_cast<uint32_t>(unixSeconds + 2'208'988'800);
  std::string reply(48, '\0');
  // Version 3 and mode 4, a server. The 0x1B used elsewhere here is the same version with mode 3,
  // a client.
  reply[0] = 0x1C;
  // The seconds of the transmit timestamp, highest byte first.
  for (int i = 0; i < 4; ++i) reply[40 + i] = static_cast<char>(since1900 >> (24 - 8 * i));
  // The top byte of the fraction, half a second, which ParseReply leaves out of its result.
  reply[44] = '\x80';
  return reply;
}

// Answers one request on loopback.
class TimeServer {
 public:
  explicit TimeServer(std::string reply) {
    // No port is given, so the system picks a free one, and getsockname reads it back for the
    // settings.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    Settings::Set("Ntp.Host", "127.0.0.1");
    Settings::Set("Ntp.Port", fmt::to_string(ntohs(address.sin_port)));
    // Started last, when the socket is bound and the settings point to it.
    thread_ = std::thread([this, reply] { Answer(reply); });
  }
  ~TimeServer() {
    // Wakes a thread that still waits for a request, as join would otherwise never return. The
    // socket is closed only after the thread has stopped using it.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
  }

 private:
  void Answer(const std::string& reply) const {
    char request[64];
    sockaddr client{};
    socklen_t size = sizeof client;
    if (recvfrom(socket_, request, sizeof request, 0, &client, &size) != 48 || request[0] != 0x1B) return;
    sendto(socket_, reply.data(), reply.size(), 0, &client, size);
  }

  int socket_ = socket(AF_INET, SOCK_DGRAM, 0);
  std::thread thread_;
};

struct Device : platform::desktop::DesktopDevice {
  // Grows with virtual time, but not when a test moves the wall clock. That difference is what
  // gives a moved clock away.
  int64_t vtcUptime() override { return static_cast<int64_t>(Clock::Real()) + upBeforeLaunch; }
  std::string BootId() override { return boot; }

  int64_t upBeforeLaunch = 10 * Hour;
  std::string boot = "first";
};

class NetworkTimeTest : public GameTest {
 protected:
  void SetUp() override {
    Prepare();
    // After Prepare, and before the first frame runs.
    platform::Install<platform::IDevice>(device);
    Wait(1);
  }

  // By how much the device's clock is held to be ahead.
  static double Offset() { return (DateTime::UtcNow() - NTPLocalTime::Instance().UtcNow()).TotalSeconds(); }
  static int64_t DeviceSeconds() { return Clock::UtcMilliseconds() / 1000; }

  void Correct(std::string reply) {
    // Must outlive the loop below, since the request is answered on its thread.
    const TimeServer server(std::move(reply));
    const Task<> correction = NTPLocalTime::Instance().UpdateTimeOffsetFromNTP();
    // The worker is in real time: give it that before each frame of virtual time.
    while (correction.IsPending()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      Wait(0.04);
    }
  }

  // `clockChange` is in seconds. `meanwhile` runs while the game is paused, so that a change to
  // the device or its files is met on the return.
  static void InBackground(int64_t clockChange, const Action& meanwhile = [] {}) {
    Scene::Instance().SetPaused(true);
    Clock::UseVirtualWallClock(Clock::UtcMilliseconds() + clockChange * 1000);
    meanwhile();
    Scene::Instance().SetPaused(false);
  }

  const std::shared_ptr<Device> device = std::make_shared<Device>();
};

TEST(NetworkTimeReplyTest, OnlyAServersFullReplyWithATimeCounts) {
  EXPECT_EQ(NetworkTime::ParseReply(ReplyAt(90)), 90);
  EXPECT_EQ(NetworkTime::ParseReply(ReplyAt(2'200'000'000)), 2'200'000'000) << "after 2036";

  // Zero stands for no usable time, whether the reply is a byte short, a byte long, a client's
  // packet or without a timestamp.
  std::string fromAClient = ReplyAt(90), withoutTime = ReplyAt(90);
  fromAClient[0] = 0x1B;
  withoutTime.replace(40, 8, 8, '\0');
  for (const std::string& reply : {ReplyAt(90).substr(0, 47), ReplyAt(90) + "x", fromAClient, withoutTime}) {
    EXPECT_EQ(NetworkTime::ParseReply(reply), 0);
  }
}

TEST_F(NetworkTimeTest, TheServerCorrectsAFastClockAndABadReplyChangesNothing) {
  Correct(ReplyAt(DeviceSeconds() - 600));
  // The server is 600 seconds behind the device, so the device counts as 600 ahead. The margin
  // covers the time spent on the exchange.
  EXPECT_NEAR(Offset(), 600, 5);
  Correct("short");
  InBackground(0);
  EXPECT_NEAR(Offset(), 600, 5);
}

TEST_F(NetworkTimeTest, MovingTheClockGainsNothingUntilAReboot) {
  InBackground(24 * Hour);
  EXPECT_NEAR(Offset(), 24 * Hour, 2);
  // Uptime falls from ten hours to one minute, which can only be a restart: the old comparison is
  // void and the offset returns to zero.
  InBackground(0, [this] { device->upBeforeLaunch = 60; });
  EXPECT_EQ(Offset(), 0);
}

TEST_F(NetworkTimeTest, HoursSwitchedOffCountEvenWhenTheNewUptimeIsLonger) {
  InBackground(20 * Hour, [this] {
    // Uptime grows from 10 to 12 hours, so by itself it looks like a run without a break. Only the
    // new boot identifier shows the restart.
    device->upBeforeLaunch = 12 * Hour;
    device->boot = "second";
  });
  EXPECT_EQ(Offset(), 0);
}

// The anchor's sums would overflow: it is dropped, and the clock is trusted again.
TEST_F(NetworkTimeTest, ADamagedAnchorCountsForNothing) {
  for (const int64_t extreme : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
    InBackground(0, [extreme] {
      const Json anchor{{"LastTimestamp", extreme}, {"LastUptime", extreme}, {"LastOffset", extreme}};
      Files::Write(Files::DataFolder() / "NTPLocalTimeData.dat",
                   SecurityUtil::Encrypt(DumpJson(anchor), AppConfig::Keys::Storage()));
    });
    EXPECT_EQ(Offset(), 0) << extreme;
    // A second return shows that the anchor written after the damaged one is good.
    InBackground(0);
    EXPECT_EQ(Offset(), 0) << extreme;
  }
}

}  // namespace
