#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

// Goes to standard error. Safe from any thread.
namespace engine::Log {

enum class Level { Info, Warning, Error };
using Listener = std::function<void(Level, std::string_view)>;

void SetEnabled(bool enabled);
bool IsEnabled();
void Write(Level level, std::string_view line);
// Even while the log is switched off.
void WriteAlways(Level level, std::string_view line);

// Answers an id for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int id);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
