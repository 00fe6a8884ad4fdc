/*
 * Turns a server ranking into the rows of the group list and invents names and avatars for the
 * other players. AddPlayerInGroup reuses the rows of the stored list by PlayerID, has NewRow make
 * up those it lacks, then adds dividers and numbers the result. It reads MedaDataList but doesn't
 * replace it, so the caller can still compare the old place with the new one before storing.
 */
#include "live/race/RaceRules.h"

#include "data/save/PlayerData.h"
#include "data/tables/RaceTables.h"
#include "live/race/WeekendActivityData.h"

namespace GameLogic {
namespace {

using Rows = std::vector<BadgeItemData>;

constexpr int None = -1;
constexpr int MostUsesOfAnAvatar = 2;

// Needs at least one item; callers test for an empty list first.
template <class T>
T AnyOf(const std::vector<T>& items) {
  return items[Random::Range(0, static_cast<int>(items.size()))];
}

// Falls back to a name already in use once the table has run out, and to an empty name when the
// table has no rows.
std::string NameUnusedIn(const Rows& rows) {
  const NickNameTable& names = GetTable<NickNameTable>();
  const auto unused = names.Where([&](const NickNameElement& name) {
    return std::ranges::count(rows, name.NickName, &BadgeItemData::Name) == 0;
  });
  if (!unused.empty()) return AnyOf(unused)->NickName;
  return names.GetAllElement().empty() ? "" : AnyOf(names.GetAllElement()).NickName;
}

// Dividers have avatar 0, so they never count against the avatars from 1 to 40. With two uses
// each, 80 rows fit before the draw falls back to any avatar.
int AvatarRareIn(const Rows& rows) {
  std::vector<int> rare;
  for (int avatar = 1; avatar <= Race::Avatars; ++avatar) {
    if (std::ranges::count(rows, avatar, &BadgeItemData::AvatarNameIndex) < MostUsesOfAnAvatar)
      rare.push_back(avatar);
  }
  return rare.empty() ? Random::Range(1, Race::Avatars + 1) : AnyOf(rare);
}

BadgeItemData NewRow(const std::string& playerId, const Rows& known) {
  if (playerId != PlayerData::Get().Id()) {
    return {.PlayerID = playerId, .AvatarNameIndex = AvatarRareIn(known), .Name = NameUnusedIn(known)};
  }
  WeekendActivityData& race = WeekendActivityData::Get();
  if (race.PlayerName.empty()) race.PlayerName = "YOU";
  // The pick is kept in the record, so the player's avatar stays the same in later lists.
  // AddPlayerInGroup saves it.
  if (race.PLayerAvatarIndex == None) race.PLayerAvatarIndex = AvatarRareIn(known);
  return {.PlayerID = playerId, .AvatarNameIndex = race.PLayerAvatarIndex, .Name = race.PlayerName};
}

void InsertDividers(Rows& rows, int league) {
  const auto bands =
      GetTable<RankGroupTable>().Where([&](const auto& row) { return row.RankLevel == league; });
  if (bands.empty()) return;
  int inserted = 0;
  // Ranks count players, so each divider already inserted shifts the next one down. With RankUp
  // 10, MinRank 30 and RankDown 40 they land at indexes 10, 31 and 42. A divider with no row after
  // it is left out.
  const auto divideAfter = [&](int rank, const char* picture) {
    if (rank < 0 || rank + inserted >= std::ssize(rows)) return;
    rows.insert(rows.begin() + rank + inserted++, {.Name = picture, .BadgeCount = BadgeItemData::Divider});
  };
  const RankGroupElement& band = *bands.front();
  divideAfter(band.RankUp, "shang");
  if (band.MinRank != Race::GroupSize) divideAfter(band.MinRank, "xia");
  if (band.RankDown != Race::GroupSize) divideAfter(band.RankDown, "");
}

}  // namespace

Rows AddPlayerInGroup(const std::vector<GroupPlayerRankInfo>& infolist, int& OldRank, int& NewRank) {
  WeekendActivityData& race = WeekendActivityData::Get();
  // A working copy that grows with each newcomer, so that two new players in one ranking don't
  // draw the same name while unused ones remain.
  Rows known = race.MedaDataList;
  Rows rows;
  for (const GroupPlayerRankInfo& info : infolist) {
    const auto found = std::ranges::find(known, info.playerId, &BadgeItemData::PlayerID);
    BadgeItemData& row = found != known.end() ? *found : known.emplace_back(NewRow(info.playerId, known));
    row.BadgeCount = info.score;
    row.UpdateTimestamp = info.updateTimestamp;
    rows.push_back(row);
  }

  race.IsFullList = std::ssize(infolist) >= Race::GroupSize;
  if (race.IsFullList) InsertDividers(rows, race.LeaguePlayed());
  NumberRows(rows);

  NewRank = OwnRowIndex(rows);
  // The stored list is still the previous one here. A player who wasn't in it gets the new place
  // as the old one, so no move is seen.
  OldRank = OwnRowIndex(race.MedaDataList);
  if (OldRank == None) OldRank = NewRank;
  race.Save();
  return rows;
}

std::string GetRandonName() { return NameUnusedIn(WeekendActivityData::Get().MedaDataList); }
int GetRaondomAvatar() { return AvatarRareIn(WeekendActivityData::Get().MedaDataList); }

std::vector<std::string> GetRandonNamList() {
  const std::vector<NickNameElement>& all = GetTable<NickNameTable>().GetAllElement();
  std::vector<std::string> names;
  if (all.empty()) return names;
  const int start = Random::Range(0, static_cast<int>(all.size()));
  // Walks on from a random start and wraps round, so names repeat only if the table has fewer than
  // 49 rows or repeats them itself.
  for (int i = 0; i < Race::GroupSize - 1; ++i) names.push_back(all[(start + i) % all.size()].NickName);
  return names;
}

// Feeds its own draws back in as rows, so no avatar comes up more than twice: 49 draws fit into
// the 80 places.
std::vector<int> GetRaondomAvatarName() {
  Rows drawn;
  std::vector<int> avatars;
  while (avatars.size() < Race::GroupSize - 1) {
    avatars.push_back(AvatarRareIn(drawn));
    drawn.push_back({.AvatarNameIndex = avatars.back()});
  }
  return avatars;
}

}  // namespace GameLogic
