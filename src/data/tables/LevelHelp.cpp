/*
 * Finds a level's map in block files of encrypted entries and decrypts just that entry. The Map()
 * of both row types passes its Id and table name to GetLevelMap, which maps an id of the repeating
 * loop to a table level, picks the file and keeps nothing between calls.
 */
#include "data/tables/LevelHelp.h"

#include "core/AppConfig.h"
#include "core/GameConfig.h"
#include "data/save/SecurityUtil.h"
#include "data/tables/LevelTables.h"
#include "play/levels/InfinityLogic.h"

std::string LevelHelp::GetLevelMap(int id, std::string_view tableName) {
  // Once the player is past the level table, an id beyond it plays the table level that it repeats, in
  // either table.
  const InfinityLogic& infinity = InfinityLogic::Instance();
  if (infinity.isInfinity(InfinityLogic::PlayersLevel)) id = infinity.getLevelIdByInfinityLevel(id);
  // Checked after the mapping, so that it covers the id really used; below 1 the remainder further
  // down could be negative.
  if (id < 1) throw Error("there is no map {} in {}", id, tableName);

  const auto pathIn = [&](int group) {
    return fmt::format("Level/{}/{}/{}.txt", group, tableName, (id - 1) / MapsPerBlock);
  };
  const int group = GameConfig::TableGroup();
  // The choice is for a whole block: a group's file that exists but lacks the entry makes this
  // throw, without trying group 0.
  const std::string path = pathIn(Resources::Exists(pathIn(group)) ? group : 0);
  const std::vector<std::string> entries = Strings::Split(Resources::Read(path), ',');
  // Id 27 is entry 6 of file 2.txt, since 26 / 10 = 2 and 26 % 10 = 6.
  const size_t entry = (id - 1) % MapsPerBlock;
  if (entry >= entries.size()) throw Error("{} has no map {}", path, id);
  return SecurityUtil::Decrypt(entries[entry], AppConfig::Keys::Table());
}

std::string LevelElement::Map() const { return LevelHelp::GetLevelMap(Id, "Level"); }
std::string DCLevelElement::Map() const { return LevelHelp::GetLevelMap(Id, "DCLevel"); }
