#include "engine/system/Machine.h"

#include <cstdlib>
#include <ctime>
#include <thread>

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/Files.h"
#include "engine/system/Strings.h"

namespace engine::Machine {

int64_t UptimeSeconds() {
  timespec time{};
  return clock_gettime(CLOCK_BOOTTIME, &time) == 0 ? time.tv_sec : -1;
}

std::string BootId() {
  const Path file = "/proc/sys/kernel/random/boot_id";
  return Files::Exists(file) ? std::string(Strings::Trim(Files::Read(file))) : "";
}

std::string OperatingSystem() {
  utsname names{};
  return uname(&names) == 0 ? std::string(names.sysname) + ' ' + names.release : "";
}

std::string Locale() {
  for (const char* variable : {"LC_ALL", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return Strings::Split(value, '.').front();
  }
  return "";
}

std::string TimeZoneName() {
  tzset();
  return tzname[0];
}

bool Launch(std::vector<std::string> arguments) {
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) return false;
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine::Machine
