/*
 * Checks the stages of the battle pass and its chests. CheckPass first judges every stage alone,
 * with the cards sheet at hand for stages that give a card, and then the chests. Last come the
 * seasons, each of which must have a full run of stages, the golden rewards that the offer screen
 * shows, and chests of its own.
 */
#include "core/GameConfig.h"
#include "data/tables/CardTables.h"
#include "data/tables/PassTables.h"
#include "pack/rules/Rules.h"

namespace pack {
namespace {

using Stages = Sheet<BattlePassElement>;

constexpr int Seasons = 2;
// The screens' texts name the last stage and the price of a chest.
constexpr int LevelsPerSeason = 18;
// The message in CheckPass spells out this number, so the two must change together.
constexpr int ChestPrice = 70;
// Rewards from this kind on each have a presentation of their own, and cannot share a chest.
constexpr int Card = 8;

bool Holds(const std::vector<int>& types, int type) { return std::ranges::count(types, type) > 0; }

void CheckTrack(const Stages& stages, const BattlePassElement& stage, const std::vector<int>& types,
                const std::vector<int>& amounts) {
  // This comes first because the maximum below needs at least one type.
  stages.Expect(stage, !types.empty() && types.size() == amounts.size(), "rewards, each with its amount");
  // A single reward may be of any type, but two or more must all stay below 8: the types 1 and 9
  // together fail.
  stages.Expect(stage, types.size() == 1 || std::ranges::max(types) < Card, "types 8 to 11 alone in a track");
}

void CheckStage(const Stages& stages, const BattlePassElement& stage, const Sheet<CardsElement>& cards) {
  stages.Expect(stage, stage.StageNum > 0, "a StageNum above 0");
  CheckTrack(stages, stage, stage.FreeType, stage.FreeRewardNum);
  CheckTrack(stages, stage, stage.GoldType, stage.GoldRewardNum);
  stages.Expect(stage, !Holds(stage.GoldType, Card), "cards on the free side only");
  // The rest concerns only stages whose free side gives a card.
  if (!Holds(stage.FreeType, Card)) return;
  // For a card the amount is the card's id. CheckTrack has made sure that a card is alone in its
  // track, so front() is the right entry.
  const auto card = cards.Having(&CardsElement::Id, stage.FreeRewardNum.front());
  // An ExchangeNum of -1 means that the card has no price in shards.
  stages.Expect(stage, !card.empty() && card.front()->ExchangeNum == -1, "a card that only the pass gives");
}

void CheckSeason(const Stages& stages, int id) {
  // The rows keep the order of the file, on which the count of levels below depends.
  const Stages::Rows season = stages.Having(&BattlePassElement::GroupId, id);
  stages.Expect(season.size() == LevelsPerSeason, fmt::format("{} rows for season {}", LevelsPerSeason, id));
  int level = 0;
  // With exactly 18 rows, this proves that the levels run from 1 to 18 without a gap or a repeat.
  for (const auto* stage : season)
    stages.Expect(*stage, stage->PassLevel == ++level, "levels from 1 in order");

  // The offer adds up the stages unlocked so far, and must not advertise "+0".
  for (const auto& [offerLevel, shownTypes] : GameConfig::BattlePass::ShowRewardDic) {
    for (const int type : shownTypes) {
      const bool isHeld = std::ranges::any_of(season, [&](const auto* stage) {
        // The comparison is strict: for an offer at level 6, the golden reward must lie on one of
        // the stages 1 to 5. A reward on stage 6 itself does not count.
        return stage->PassLevel < offerLevel && Holds(stage->GoldType, type);
      });
      stages.Expect(isHeld, fmt::format("a golden reward of type {} below level {} of season {}", type,
                                        offerLevel, id));
    }
  }
}

}  // namespace

void CheckPass(const Content& content) {
  const Stages stages = content.Open<BattlePassTable>();
  const auto cards = content.Open<CardsTable>();
  for (const BattlePassElement& stage : stages) CheckStage(stages, stage, cards);

  const auto chests = content.Open<PassChestTable>();
  chests.ExpectIdsFromOne();
  for (const PassChestElement& row : chests) {
    // Every chest row repeats the same price, whatever its season.
    chests.Expect(row, row.StageNum == ChestPrice, "a price of 70");
    chests.Expect(row, IsBetween(row.RewardType, 1, 3) && row.RewardWeight > 0,
                  "a weight, and a type from 1 to 3");
  }
  for (int id = 1; id <= Seasons; ++id) {
    CheckSeason(stages, id);
    // The ids run through the whole table, so a season without chests would pass every check
    // above.
    chests.Expect(!chests.Having(&PassChestElement::GroupId, id).empty(),
                  fmt::format("rows for season {}", id));
  }
}

}  // namespace pack
