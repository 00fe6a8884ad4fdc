#pragma once

#include "core/Prelude.h"

namespace bench {

struct Figure {
  std::string what;
  double value = 0;
  std::string unit;
  // The most that it may be.
  std::optional<double> goal;
  // What the machine needs for the barest version of the same work.
  std::optional<double> floor;
};

// Prints figures as they come, and remembers whether any missed its goal.
class Report {
 public:
  Report();

  void Add(const Figure& figure);
  void Note(std::string_view text) const;
  int Misses() const { return misses_; }

 private:
  int misses_ = 0;
};

void MeasureLaunch(Report& report);
void MeasureFrames(Report& report);
void MeasureTaps(Report& report);
void MeasureOpenings(Report& report);
void MeasureStillness(Report& report);
void MeasureMemory(Report& report);
void MeasureDriver(Report& report);

}  // namespace bench
