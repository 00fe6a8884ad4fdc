/*
 * Formats one level's counters as a single line of text, which LevelStatLogic writes to its log.
 */
#include "play/levels/LevelStatData.h"

std::string LevelStatInfo::ToString() const {
  return fmt::format("Time:{} HintNum:{} SuperHintNum:{} GainCash:{} WordWrongNum:{} StartTimes:{}", Time,
                     HintNum, SuperHintNum, GainCash, WordWrongNum, StartTimes);
}
