// The trusted clock and dates, tried by hand.

#include "core/AsyncHelp.h"
#include "core/Util.h"
#include "data/net/NTPLocalTime.h"
#include "devtools/Tool.h"

namespace devtools {
namespace {

std::string TrustedNow() { return NTPLocalTime::Instance().Now().ToIso(); }

namespace NTPLocalTimeTest {

// Reads the same clock on both sides of the awaited update, so the difference between the two
// lines, less the time the request took, is the correction.
Task<> Test() {
  Log::Info("NTPLocalTime now before FromNTP: {}", TrustedNow());
  co_await NTPLocalTime::Instance().UpdateTimeOffsetFromNTP();
  Log::Info("NTPLocalTime now after FromNTP: {}", TrustedNow());
}

}  // namespace NTPLocalTimeTest

namespace DateTimeTest {

// "1.23:59:59.000"
std::string ToText(TimeSpan span) {
  // The days are printed apart because the ticks, read as a date, give only the time of day
  // through "HH:mm:ss.fff". The span must not be negative, since its ticks are read as a date
  // counted from the first one.
  return fmt::format("{}.{}", span.Days(),
                     DateTime::FromTicks(span.ticks, DateKind::Unspecified).ToString("HH:mm:ss.fff"));
}

uint64_t GetCurrentMillisecondsInUTC() {
  // The division of whole ticks drops any part of a millisecond.
  return (DateTime::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::TicksPerMillisecond;
}

void Test1() {
  Log::Info("{}", DateTime::Now().ToIso());
  Log::Info("{}", DateTime::UtcNow().ToIso());
  // The list holds pointers to member functions. They can share one loop only because all six
  // accessors have the same signature.
  for (const auto part : {&DateTime::Year, &DateTime::Month, &DateTime::Day, &DateTime::Hour,
                          &DateTime::Minute, &DateTime::Second}) {
    Log::Info("{}", (DateTime::Now().*part)());
  }
}

void Test2() {
  using Span = TimeSpan;
  // One second short of two days, so this prints "1.23:59:59.000".
  Log::Info("{}", ToText(DateTime(2008, 6, 8, 6, 6, 5) - DateTime(2008, 6, 6, 6, 6, 6)));
  // One of each unit, so that a misplaced field shows: "span:1.01:01:01.001".
  Log::Info("span:{}", ToText({Span::TicksPerDay + Span::TicksPerHour + Span::TicksPerMinute +
                               Span::TicksPerSecond + Span::TicksPerMillisecond}));
}

void Test3() {
  Log::Info("DateTime.Now: {}", DateTime::Now().ToIso());
  Log::Info("DateTime.UtcNow: {}", DateTime::UtcNow().ToIso());
  Log::Info("DateTime.Today: {}", DateTime::Now().Date().ToIso());
}

void Test4() {
  Log::Info("timeStamp: {}", GetCurrentMillisecondsInUTC());
  Log::Info("UtcNow.Ticks: {}", DateTime::UtcNow().Ticks());
  Log::Info("Now.Ticks: {}", DateTime::Now().Ticks());
  Log::Info("MinValue: {}", DateTime().ToIso());
  Log::Info("MinValue.Ticks: {}", DateTime().Ticks());
  Log::Info("MaxValue.Ticks: {}",
            DateTime::FromTicks(std::numeric_limits<int64_t>::max(), DateKind::Unspecified).Ticks());
  // The shared helper's value, to be compared with the first line, which comes from this
  // namespace's own calculation.
  Log::Info("--timeStamp:{}", Util2::GetCurrentMillisecondsInUTC());
}

// value() throws if the text cannot be read as a date.
void Test5() { Log::Info("dateTime: {}", DateTime::ParseDateKey("20080501").value().ToIso()); }

Task<> Test6() {
  Log::Info("curTime: {}", co_await AsyncHelp::GetTimestamp());
  Log::Info("ms: {}", Util2::GetCurrentMillisecondsInUTC());
  // Not awaited, so the next line may still show the clock without the new offset.
  // NTPLocalTimeTest::Test waits for the update instead.
  NTPLocalTime::Instance().UpdateTimeOffsetFromNTP().Detach();
  Log::Info("NTPLocalTime now: {}", TrustedNow());
}

void Test7() { Log::Info("ymdDate: {}", DateTime::Now().DateKey()); }

constexpr auto Test = Test6;

}  // namespace DateTimeTest
}  // namespace

Tools TimeHarnesses() {
  return {DEV_TOOL(NTPLocalTimeTest::Test), DEV_TOOL(DateTimeTest::Test),  DEV_TOOL(DateTimeTest::Test1),
          DEV_TOOL(DateTimeTest::Test2),    DEV_TOOL(DateTimeTest::Test3), DEV_TOOL(DateTimeTest::Test4),
          DEV_TOOL(DateTimeTest::Test5),    DEV_TOOL(DateTimeTest::Test6), DEV_TOOL(DateTimeTest::Test7)};
}

}  // namespace devtools
