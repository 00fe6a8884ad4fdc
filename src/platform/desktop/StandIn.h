#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Task.h"
#include "engine/system/Json.h"

// What the desktop stand-ins share.
namespace platform::desktop {

enum class Outcome { Ok, Fail, Cancel };

// What the setting "Desktop.<service>.Answer" asks for: "ok", "fail" or "cancel".
Outcome OutcomeOf(std::string_view service);
// Answers with that outcome on a later frame, after "Desktop.<service>.Delay" seconds.
void AnswerLater(std::string_view service, std::function<void(Outcome)> answer);

// The same, to await.
engine::Task<Outcome> Answered(std::string service);

// In the Apple edition the desktop plays an Apple device, with the services that only those have.
bool IsAppleDevice();

// Appends {"time", "call", ...fields} to journal/<service>.jsonl in the data folder. A full journal moves to
// <service>.old.jsonl. A failed write is logged.
void Journal(std::string_view service, std::string_view call,
             const engine::Json& fields = engine::Json::object());

// A stand-in's own state in desktop/<service>.json; an empty object when there is none or it is damaged.
engine::Json LoadState(std::string_view service);
// Answers whether it reached the disk.
bool SaveState(std::string_view service, const engine::Json& state);

}  // namespace platform::desktop
