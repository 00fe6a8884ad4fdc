#pragma once

#include "drive/Setup.h"

namespace drive {

struct CommandLine {
  Setup setup;
  // Empty for standard input.
  std::string script;
  // What the process before a relaunch left for this one.
  std::string resume;

  // A script's first line, "#! options", comes before the real options, which therefore win.
  // Answers the exit code when the program should end here.
  std::optional<int> Parse(std::vector<std::string> arguments);

 private:
  std::optional<int> ParseOnly(const std::vector<std::string>& arguments);
};

// Ends in a null, and points into the strings.
std::vector<char*> ArgumentVector(const std::vector<std::string>& arguments);

}  // namespace drive
