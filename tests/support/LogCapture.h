#pragma once

#include "core/Prelude.h"

// Collects the log's lines for as long as it lives.
class LogCapture {
 public:
  LogCapture()
      : id_(Log::AddListener([this](Log::Level, std::string_view line) { lines_.emplace_back(line); })) {}
  LogCapture(const LogCapture&) = delete;
  ~LogCapture() { Log::RemoveListener(id_); }

  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
  int id_;
};
