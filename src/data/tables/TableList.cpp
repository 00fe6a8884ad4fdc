/*
 * Builds the game's set of tables, each still empty and tied to its row type, bundle and resource
 * name. GameTable loads them one after another in this order, then files each under its C++ type.
 * A new row type therefore needs its own entry here, or GetTable throws for it.
 */
#include "data/tables/TableList.h"

#include "data/tables/CardTables.h"
#include "data/tables/GoalTables.h"
#include "data/tables/GuideTable.h"
#include "data/tables/IapShopTable.h"
#include "data/tables/LevelTables.h"
#include "data/tables/PassTables.h"
#include "data/tables/PopupOrderTable.h"
#include "data/tables/RaceTables.h"
#include "data/tables/RewardTables.h"
#include "data/tables/WordDayTables.h"

std::vector<std::unique_ptr<TableBase>> CreateAllTables(const std::string& bundleName) {
  std::vector<std::unique_ptr<TableBase>> tables;
  // The text is the resource's file name as well as the name in errors: for group 0 this table is
  // read from 0/IapShop.txt under the bundle name.
  tables.push_back(std::make_unique<IapShopTable>(bundleName, "IapShop"));
  tables.push_back(std::make_unique<CashRewardAdjustTable>(bundleName, "CashRewardAdjust"));
  tables.push_back(std::make_unique<UserTypeTable>(bundleName, "UserType"));
  tables.push_back(std::make_unique<DailyBonusTable>(bundleName, "DailyBonus"));
  tables.push_back(std::make_unique<GuideTable>(bundleName, "Guide"));
  tables.push_back(std::make_unique<ChapterTable>(bundleName, "Chapter"));
  tables.push_back(std::make_unique<InfinityChapterTable>(bundleName, "InfinityChapter"));
  // LevelHelp finds the maps in a folder also called "Level", but through its own literal, so
  // changing the name here does not move them. The same goes for "DCLevel".
  tables.push_back(std::make_unique<LevelTable>(bundleName, "Level"));
  tables.push_back(std::make_unique<InfinityLvlTable>(bundleName, "InfinityLvl"));
  tables.push_back(std::make_unique<DCLevelTable>(bundleName, "DCLevel"));
  // Keyed by text, so GetElement takes the row's Name instead of a number.
  tables.push_back(std::make_unique<PopupOrderTable>(bundleName, "PopupOrder"));
  tables.push_back(std::make_unique<LuckySpinTable>(bundleName, "LuckySpin"));
  tables.push_back(std::make_unique<NickNameTable>(bundleName, "NickName"));
  tables.push_back(std::make_unique<ProgressRewardTable>(bundleName, "ProgressReward"));
  tables.push_back(std::make_unique<RankRewardTable>(bundleName, "RankReward"));
  tables.push_back(std::make_unique<RankGroupTable>(bundleName, "RankGroup"));
  tables.push_back(std::make_unique<WeekendLotteryTable>(bundleName, "WeekendLottery"));
  tables.push_back(std::make_unique<DailyTaskTable>(bundleName, "DailyTask"));
  tables.push_back(std::make_unique<AchievementTable>(bundleName, "Achievement"));
  tables.push_back(std::make_unique<CardsTable>(bundleName, "Cards"));
  tables.push_back(std::make_unique<BuyCardTable>(bundleName, "BuyCard"));
  tables.push_back(std::make_unique<CardOrderTable>(bundleName, "CardOrder"));
  tables.push_back(std::make_unique<BattlePassTable>(bundleName, "BattlePass"));
  tables.push_back(std::make_unique<PassChestTable>(bundleName, "PassChest"));
  // This table and the next have the same single column yet need separate row types: with a shared
  // one, the later table would replace the earlier in the registry.
  tables.push_back(std::make_unique<WordDayValidTable>(bundleName, "WordDayValid"));
  tables.push_back(std::make_unique<WordDayInvalidTable>(bundleName, "WordDayInvalid"));
  return tables;
}
