#include "server/RaceGroup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <tuple>

namespace server {
namespace {

constexpr int RivalCount = RaceGroup::Size - 1;
constexpr int SittingsPerRival = 16;

// The most levels that a rival of each league finishes in a season.
constexpr std::array<double, RaceGroup::LeagueCount> KeenestLevels{40, 60, 85, 120};
// Each rival plays this share of what the one before it does: a few are keen, most are casual.
constexpr double Falloff = 0.93;
// Of a rival's play, the share that is left to chance.
constexpr double Luck = 0.2;

// A word scores 1 in a badge race, and the length of its streak in a combo race.
double PointsPerLevel(RaceType type) { return type == RaceType::Badge ? 8 : 24; }

// The standard distributions differ between libraries; the generator does not.
double Fraction(std::mt19937& chance) { return chance() / (std::mt19937::max() + 1.0); }

Standing Rival(const RaceGroup& group, int index, int64_t now) {
  std::seed_seq seed{group.season.number, group.id, index};
  std::mt19937 chance(seed);
  const double levels =
      KeenestLevels.at(group.league - 1) * std::pow(Falloff, index) * (1 - Luck * Fraction(chance));
  const int64_t length = group.season.endTime - group.season.beginTime;

  // The first sitting is at the very start, so that nobody is listed without points.
  int sittings = 1;
  int64_t lastSitting = group.season.beginTime;
  for (int i = 1; i < SittingsPerRival; ++i) {
    const int64_t time = group.season.beginTime + static_cast<int64_t>(length * Fraction(chance));
    if (time > now) continue;
    ++sittings;
    lastSitting = std::max(lastSitting, time);
  }

  const double score = levels * PointsPerLevel(group.type) * sittings / SittingsPerRival;
  return {fmt::format("rival-{}-{}", group.id, index), static_cast<int>(std::ceil(score)), lastSitting};
}

}  // namespace

std::vector<Standing> RaceGroup::Ranking(int64_t now) const {
  std::vector<Standing> rows;
  for (int index = 0; index < RivalCount; ++index) rows.push_back(Rival(*this, index, now));
  std::ranges::stable_sort(rows, std::greater(),
                           [](const Standing& row) { return std::tuple(row.score, row.updateTimestamp); });
  rows.insert(std::ranges::lower_bound(rows, player.score, std::greater(), &Standing::score), player);
  return rows;
}

}  // namespace server
