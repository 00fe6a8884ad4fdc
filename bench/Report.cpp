/*
 * Prints a table of figures line by line and counts those that exceed their goals.
 */
#include "bench/Report.h"

namespace bench {
namespace {

constexpr char Line[] = "{:<46} {:>9} {:<4} {:>8} {:>8} {:>7} {:>5}  {}\n";

std::string Rounded(std::optional<double> value) {
  // Two decimals below 10 and one from there on: 3.14159 becomes 3.14, and 42.19 becomes 42.2.
  return value ? fmt::format("{:.{}f}", *value, std::abs(*value) < 10 ? 2 : 1) : "";
}

}  // namespace

Report::Report() { fmt::print(Line, "", "figure", "", "goal", "floor", "ratio", "load", ""); }

void Report::Add(const Figure& figure) {
  // Meeting the goal exactly is no miss, so a goal of 0 can be met.
  const bool misses = figure.goal && figure.value > *figure.goal;
  misses_ += misses;
  double load = 0;
  getloadavg(&load, 1);
  // A missing floor and a floor of 0 both leave the ratio blank, which avoids dividing by 0.
  const std::string ratio = figure.floor.value_or(0) > 0 ? Rounded(figure.value / *figure.floor) : "";
  fmt::print(Line, figure.what, Rounded(figure.value), figure.unit, Rounded(figure.goal),
             Rounded(figure.floor), ratio, fmt::format("{:.1f}", load), misses ? "MISSED" : "");
  std::fflush(stdout);
}

void Report::Note(std::string_view text) const { fmt::print("  {}\n", text); }

}  // namespace bench
