/*
 * Checks that game tables read back as their sources were written and that bad ones are refused.
 * Several tests write encrypted rows into an overlay folder, call Load and read the result through
 * GetTable; those on group fallback and cell parsing fill tables of their own. The overlay has to
 * be written before Load, and tests that ask for a level's map also run InfinityLogic's Init after
 * it.
 */
#include "core/AppConfig.h"
#include "data/save/PlayerData.h"
#include "data/save/SecurityUtil.h"
#include "data/tables/CardTables.h"
#include "data/tables/GoalTables.h"
#include "data/tables/GuideTable.h"
#include "data/tables/IapShopTable.h"
#include "data/tables/LevelHelp.h"
#include "data/tables/LevelTables.h"
#include "data/tables/PassTables.h"
#include "data/tables/RewardTables.h"
#include "play/board/LoadTestDta.h"
#include "play/levels/InfinityLogic.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const Path ContentFolder = Path(QUILLMERE_SOURCE_DIR) / "content";

class TableTest : public GameTest {
 protected:
  void SetUp() override {
    Prepare();
    overlay = Files::DataFolder() / "resources";
    Resources::SetOverlay(overlay);
  }

  static void Load() { GameTable::ForceInit(AssetType::GAME_TABLE).Result(); }
  static std::string Encrypted(std::string_view text) {
    return SecurityUtil::Encrypt(text, AppConfig::Keys::Table());
  }

  // The cipher as a designer's own shell would apply it.
  static bool OpenSsl(std::string_view mode, const Path& in, const Path& out) {
    // With -K and -iv openssl takes the key and IV as they are, with no password or salt header,
    // and -a -A keeps the Base64 on one line. Any exit status but 0 comes back as false.
    return std::system(fmt::format("openssl enc {} -aes-256-cbc -a -A -K {} -iv {} -in '{}' -out '{}'", mode,
                                   Crypto::ToHex(AppConfig::Keys::Table()),
                                   Crypto::ToHex(Settings::Text("Keys.IV")), in.string(), out.string())
                           .c_str()) == 0;
  }

  // Ids count from 1 and source lines from 0, so row 3 is held against sources[2], and an Id past
  // the last line throws. A failed ASSERT leaves only this helper, so the calling test still goes
  // on to its next table.
  template <class TableType>
  static void ExpectMapsOf(const std::string& name) {
    const auto sources = Strings::Split(Files::Read(ContentFolder / "levels" / (name + ".jsonl")), '\n');
    for (const auto& level : GetTable<TableType>().GetAllElement()) {
      const std::string map = level.Map();
      ASSERT_EQ(map, sources.at(level.Id - 1)) << name << level.Id;
      LoadTestDta::Instance().SetLevelData(map);
      ASSERT_FALSE(LoadTestDta::Instance().BuildCells(0).empty()) << name << level.Id;
    }
  }

  // Inside the data folder, which is thrown away.
  Path overlay;
};

TEST_F(TableTest, EveryShippedMapComesBackAsItWasWritten) {
  Load();
  InfinityLogic::Instance().Init();
  ExpectMapsOf<LevelTable>("Level");
  ExpectMapsOf<DCLevelTable>("DCLevel");
  EXPECT_THROW(LevelHelp::GetLevelMap(0, "Level"), Error);
}

TEST_F(TableTest, EveryPictureThatATableNamesExists) {
  Load();
  std::vector<std::string> names;
  for (const auto& card : GetTable<CardsTable>().GetAllElement()) {
    names.insert(names.end(), {"CardItem/" + card.PicName, "CardSets/" + card.GroupName});
  }
  for (const auto& task : GetTable<DailyTaskTable>().GetAllElement()) names.push_back("Task/" + task.PicName);
  for (const auto& step : GetTable<AchievementTable>().GetAllElement())
    names.push_back("Task/" + step.PicName);
  for (const auto& page : GetTable<GuideTable>().GetAllElement()) names.push_back("HelpUI/" + page.Pic);
  for (const auto& row : GetTable<IapShopTable>().GetAllElement()) {
    if (!row.Pic.empty()) names.push_back("ShopUI/" + row.Pic);
  }
  for (const auto& row : GetTable<LuckySpinTable>().GetAllElement())
    names.push_back("WheelrewardUI/" + row.PicId);
  for (const auto& row : GetTable<WeekendLotteryTable>().GetAllElement()) {
    // One PicId stands for two pictures here: x needs both WheelrewardUI/x and WeekendTicketUI/x1.
    names.insert(names.end(), {"WheelrewardUI/" + row.PicId, "WeekendTicketUI/" + row.PicId + "1"});
  }
  for (const auto& stage : GetTable<BattlePassTable>().GetAllElement()) {
    for (const std::string& name : {stage.FreeIcon, stage.FreeBg, stage.GoldIcon, stage.GoldBg}) {
      names.push_back("BattlePass/" + name);
    }
  }
  for (int avatar = 1; avatar <= 40; ++avatar) names.push_back(fmt::format("Avatar/avatar_{}", avatar));
  for (const std::string& name : names) EXPECT_TRUE(Sprite::Exists(name)) << name;
}

TEST_F(TableTest, APlayerPastTheTablesPlaysTheLoopInEitherTable) {
  Files::Write(overlay / "Table/0/Level.txt", Encrypted("\n1\tOne\n2\tTwo\n"));
  Files::Write(overlay / "Table/0/InfinityLvl.txt", Encrypted("\n1\t2\n"));
  Load();
  InfinityLogic::Instance().Init();
  for (const char* table : {"Level", "DCLevel"}) {
    // The player's own level decides. At 2, still within the two rows, level 3 must not come out
    // as level 2's map; at 3, past them, it must, while level 1 keeps a map of its own.
    PlayerData::Get().Level = 2;
    EXPECT_NE(LevelHelp::GetLevelMap(3, table), LevelHelp::GetLevelMap(2, table)) << table;
    PlayerData::Get().Level = 3;
    EXPECT_EQ(LevelHelp::GetLevelMap(3, table), LevelHelp::GetLevelMap(2, table)) << table;
    EXPECT_NE(LevelHelp::GetLevelMap(1, table), LevelHelp::GetLevelMap(2, table)) << table;
  }
}

TEST_F(TableTest, AGroupFallsBackOnGroupZero) {
  // The overlay gives group 4 a Level table but no Chapter, so the fallback is settled table by
  // table, not for the group as a whole.
  Files::Write(overlay / "Table/4/Level.txt", Encrypted("\n1\tOf group four\n"));
  LevelTable levels("Table", "Level");
  ChapterTable chapters("Table", "Chapter");
  levels.LoadTable(4).Result();
  chapters.LoadTable(4).Result();
  EXPECT_EQ(levels.GetElement(1)->Theme, "Of group four");
  EXPECT_TRUE(chapters.HaveElement(1));
}

// Rows are held across the restart in place, which loads the tables again: only a changed one may be new.
TEST_F(TableTest, LoadingTheSameTablesAgainKeepsTheLoadedOnes) {
  Load();
  const LevelTable* levels = &GetTable<LevelTable>();
  const GuideTable* guides = &GetTable<GuideTable>();
  Load();
  EXPECT_EQ(&GetTable<LevelTable>(), levels);

  Files::Write(overlay / "Table/0/Level.txt", Encrypted("\n1\tChanged\n"));
  Load();
  EXPECT_NE(&GetTable<LevelTable>(), levels);
  EXPECT_EQ(GetTable<LevelTable>().GetElement(1)->Theme, "Changed");
  EXPECT_EQ(&GetTable<GuideTable>(), guides);
  // Reads through a pointer taken before the change, so a replaced table has to stay alive for
  // whoever still holds it.
  EXPECT_EQ(levels->GetElement(1)->Id, 1) << "the old table still holds";
}

TEST_F(TableTest, ReadsCellsKeysAndLineEnds) {
  LevelTable levels("Table", "Level");
  // The first line is passed over as a heading, so key 9 is absent. The later row 7 takes the
  // earlier one's place in front, the empty key counts as 0, and spaces are trimmed from keys but
  // kept in cells. The text's last character, usually a newline, is dropped, so new! becomes new.
  levels.CreateFromPlainText("9\t9\r\n7\told\textra\r\n\t b \n 7 \tnew!");
  ASSERT_EQ(levels.GetAllElement().size(), 2);
  EXPECT_EQ(levels.GetAllElement().front().Theme, "new");
  EXPECT_EQ(levels.GetElement(0)->Theme, " b ");
  EXPECT_EQ(levels.GetElement(9), nullptr);

  EXPECT_THAT(ElementBase::CreateFloatArray("0.25|1,5|-1e1"), ElementsAre(0.25f, 15, -10));
  // A double bar parts rows and a single one parts cells. In a flat list the double bar leaves an
  // empty cell, which is an error.
  EXPECT_THAT(ElementBase::CreateIntArray2("1|2||3"), ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
  EXPECT_THROW(ElementBase::CreateIntArray("1||2"), Error);
  EXPECT_EQ(ElementBase::CreateVector3("1|2"), glm::vec3(0));
}

TEST_F(TableTest, ADamagedTableEndsTheLoadAndIsNamed) {
  // In turn: not Base64 at all; four characters short, which is still Base64 but three bytes off
  // the cipher's 16-byte blocks; too few cells; a fraction where a whole number belongs; and a
  // blank row at the end.
  for (const std::string& damaged :
       {std::string("not Base64!"), Encrypted("\n1\t1\t5\t60\t1\n").substr(4), Encrypted("\n1\t1\t5\n"),
        Encrypted("\n1\t1.5\t5\t60\t1\n"), Encrypted("\n1\t1\t5\t60\t1\n\n")}) {
    Files::Write(overlay / "Table/0/Chapter.txt", damaged);
    EXPECT_THAT(Load, ThrowsMessage<Error>(HasSubstr("table Chapter")));
    EXPECT_FALSE(GameTable::IsInit());
    EXPECT_NO_THROW(GetTable<GuideTable>());
    EXPECT_THROW(GetTable<LevelTable>(), Error);
  }
}

TEST_F(TableTest, AgreesWithTheOpenSslCommand) {
  const Path plain = Files::DataFolder() / "plain.tsv";
  ASSERT_TRUE(OpenSsl("-d", Resources::Locate("Table/0/Guide.txt"), plain));
  EXPECT_EQ(Files::Read(plain), Files::Read(ContentFolder / "tables/Guide.tsv"));

  Files::Write(plain, "Id\tTitle\tDesc\tPic\n1\tCafé\t\t\n");
  std::filesystem::create_directories(overlay / "Table/0");
  ASSERT_TRUE(OpenSsl("-e", plain, overlay / "Table/0/Guide.txt"));
  Load();
  EXPECT_EQ(GetTable<GuideTable>().GetElement(1)->Title, "Café");
}

}  // namespace
