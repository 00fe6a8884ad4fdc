#include <gmock/gmock.h>

#include "core/Prelude.h"

// LoadAsset serves a name from the first atlas that delivered it, so a second picture would never show.
TEST(AssetRulesTest, NoTwoPicturesOfTheCachedAtlasesShareAName) {
  std::map<std::string, Path> pictures;
  for (const char* folder : {"sprites", "pictures"}) {
    for (const char* atlas : {"CardItem", "CardSets", "HelpUI", "Task"}) {
      std::error_code missing;
      for (const Path& file :
           std::filesystem::directory_iterator(Resources::Locate(folder) / atlas, missing)) {
        const auto [first, isNew] = pictures.emplace(file.stem(), file);
        EXPECT_TRUE(isNew) << file << " and " << first->second;
      }
    }
  }
  EXPECT_GT(pictures.size(), 50);
}
