/*
 * Sends each line to standard error and then to the registered listeners, under one lock shared by
 * all threads.
 */
#include "engine/system/Log.h"

#include <atomic>
#include <map>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::Log {
namespace {

std::atomic<bool> isEnabled = true;

// Never destroyed: a worker thread may log while the process ends.
struct Sink {
  // Recursive, as listeners run under the lock and may log, add or remove listeners themselves.
  std::recursive_mutex mutex;
  // The `_st` sink does no locking of its own, so `mutex` must be held to log.
  spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::map<int, Listener> listeners;
  int lastId = 0;

  Sink() { logger.set_pattern("%L %v"); }
  static Sink& Instance() {
    static Sink& sink = *new Sink;
    return sink;
  }
};

}  // namespace

void SetEnabled(bool enabled) { isEnabled = enabled; }
bool IsEnabled() { return isEnabled; }

void Write(Level level, std::string_view line) {
  if (isEnabled) WriteAlways(level, line);
}

void WriteAlways(Level level, std::string_view line) {
  // Indexed by `Level`, so the order must match that enum.
  constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn,
                                                  spdlog::level::err};
  Sink& sink = Sink::Instance();
  const std::scoped_lock lock(sink.mutex);
  sink.logger.log(Levels[static_cast<int>(level)], line);
  // Walks a copy, so a listener may change the map; one removed meanwhile still gets this line.
  for (const auto& [id, listener] : std::map(sink.listeners)) listener(level, line);
}

int AddListener(Listener listener) {
  Sink& sink = Sink::Instance();
  const std::scoped_lock lock(sink.mutex);
  // Ids start at 1 and are not reused after removal.
  sink.listeners[++sink.lastId] = std::move(listener);
  return sink.lastId;
}

void RemoveListener(int id) {
  Sink& sink = Sink::Instance();
  const std::scoped_lock lock(sink.mutex);
  // An unknown id is ignored.
  sink.listeners.erase(id);
}

}  // namespace engine::Log
