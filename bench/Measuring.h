#pragma once

#include "core/Prelude.h"

namespace bench {

double WallMilliseconds();
// Of this thread alone, which other work on the machine disturbs far less.
double ProcessorMilliseconds();
double Percentile(std::vector<double> samples, double percent);
// A line of /proc/PROCESS/status, such as "VmHWM" for the peak.
double Megabytes(std::string_view field, std::string_view process = "self");

// The game runs once in a process, so each measurement gets its own. Throws what the child threw.
Json InChildProcess(const std::function<Json()>& measure);

}  // namespace bench
