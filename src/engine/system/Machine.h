#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the operating system can tell or do.
namespace engine::Machine {

// Counts time asleep too; -1 when it cannot be told.
int64_t UptimeSeconds();
// Changes with every boot; empty when it cannot be told.
std::string BootId();
std::string OperatingSystem();
// Such as "en_US"; empty when none is set.
std::string Locale();
// Of standard time, such as "CET".
std::string TimeZoneName();

// Starts a program from PATH, with no shell, and does not wait for it.
bool Launch(std::vector<std::string> arguments);

}  // namespace engine::Machine
