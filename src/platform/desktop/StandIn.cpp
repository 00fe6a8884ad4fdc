/*
 * Gives the desktop services their common tools: an outcome taken from settings and delivered
 * after a delay, a journal with one JSON object per line, and a state file for each service.
 * AnswerLater takes a callback, and Answered wraps it for coroutines. An Error thrown while these
 * files are read or written is logged and goes no further, so a failed write costs the record but
 * does not interrupt the caller.
 */
#include "platform/desktop/StandIn.h"

#include "engine/base/Task.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"

namespace platform::desktop {

using namespace engine;

namespace {

// In bytes: 2 << 20 is 2,097,152, or 2 MiB.
constexpr uintmax_t LargestJournal = 2 << 20;

// The parameters are taken by value because the detached coroutine outlives the call that started
// it.
Task<> Answer(double delay, Outcome outcome, std::function<void(Outcome)> answer) {
  co_await WaitSeconds(delay);
  answer(outcome);
}

Path StateFile(std::string_view service) {
  return Files::DataFolder() / "desktop" / fmt::format("{}.json", service);
}

bool TryTo(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const Error& error) {
    Log::Error("{}", error.what());
    return false;
  }
}

}  // namespace

Outcome OutcomeOf(std::string_view service) {
  const std::string setting = fmt::format("Desktop.{}.Answer", service);
  const std::string word = Settings::Text(setting);
  if (word == "ok") return Outcome::Ok;
  if (word == "fail") return Outcome::Fail;
  if (word == "cancel") return Outcome::Cancel;
  // Any other word, an empty one included, is rejected under the setting's full name.
  Settings::Reject(setting, "expected ok, fail or cancel");
}

void AnswerLater(std::string_view service, std::function<void(Outcome)> answer) {
  // Both settings are read before the wait begins, so a change during the delay does not alter
  // this answer.
  Answer(Settings::Get<double>(fmt::format("Desktop.{}.Delay", service)), OutcomeOf(service),
         std::move(answer))
      .Detach();
}

Task<Outcome> Answered(std::string service) {
  const TaskSource<Outcome> answer;
  AnswerLater(service, [answer](Outcome outcome) { answer.SetResult(outcome); });
  return answer.GetTask();
}

bool IsAppleDevice() { return Settings::Text("Edition") == "apple"; }

void Journal(std::string_view service, std::string_view call, const Json& fields) {
  // Written as it goes, as an event's fields can be large: merging them into one tree copied them all.
  // A field named "time" or "call" takes that one's place.
  std::string line;
  json::Writer writer(line);
  writer.Raw(R"({"time":)");
  if (const Json* time = json::Member(fields, "time")) {
    writer.Value(*time);
  } else {
    writer.Text(DateTime::UtcNow().ToIso());
  }
  writer.Raw(R"(,"call":)");
  if (const Json* named = json::Member(fields, "call")) {
    writer.Value(*named);
  } else {
    writer.Text(call);
  }
  for (const auto& [name, value] : json::Members(fields)) {
    // Both names were written above; without this skip the key would appear twice in the line.
    if (name == "time" || name == "call") continue;
    writer.Put(',');
    writer.Name(name);
    writer.Value(value);
  }
  writer.Raw("}\n");

  const Path file = fmt::format("{}/journal/{}.jsonl", Files::DataFolder().native(), service);
  std::error_code error;
  // For a missing file file_size returns the largest possible number, which passes the comparison,
  // so `!error` is needed to prevent a move. The check comes before the append, so a journal can
  // exceed the limit by its last line.
  if (std::filesystem::file_size(file, error) > LargestJournal && !error) {
    // "review.jsonl" becomes "review.old.jsonl" and replaces an earlier one. If the move fails,
    // the line is still appended to the full journal.
    std::filesystem::rename(file, Path(file).replace_extension("old.jsonl"), error);
  }
  TryTo([&] { Files::Append(file, line); });
}

Json LoadState(std::string_view service) {
  Json state;
  if (Files::Exists(StateFile(service))) TryTo([&] { state = ParseJson(Files::Read(StateFile(service))); });
  // Valid JSON of another kind, such as a list, also gives way to an empty object, so callers can
  // use keys at once.
  return state.is_object() ? state : Json::object();
}

bool SaveState(std::string_view service, const Json& state) {
  return TryTo([&] { Files::Write(StateFile(service), DumpJson(state)); });
}

}  // namespace platform::desktop
