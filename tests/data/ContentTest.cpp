/*
 * Walks the source tree and proves that its content can be used: views are built, sprites are
 * loaded, and the sounds named in code are looked up. FilesIn supplies the names, relative to the
 * folder and without extension, which is the form that the loaders take.
 */
#include <regex>

#include "support/GameTest.h"

namespace {

const Path SourceFolder = QUILLMERE_SOURCE_DIR;

// From `folder`, without their extension.
std::vector<std::string> FilesIn(const Path& folder, std::string_view extension) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != extension) continue;
    names.push_back(entry.path().lexically_relative(folder).replace_extension().string());
  }
  // Without this a wrong folder would give the loops nothing to check, and the tests would pass.
  EXPECT_FALSE(names.empty()) << folder;
  return names;
}

using ContentTest = GameTest;

// A view is read at its first opening, so a broken one that no journey reaches would otherwise ship.
TEST_F(ContentTest, EveryViewBuildsAndEverySpriteLoads) {
  Prepare();
  for (const std::string& view : FilesIn(SourceFolder / "content/views", ".xml")) {
    if (!view.starts_with("kit/")) EXPECT_NO_THROW(Views::Instantiate(view)) << view;
  }
  for (const std::string& sprite : FilesIn(SourceFolder / "content/sprites", ".svg")) {
    if (sprite != "gradients") EXPECT_GT(Sprite::Load(sprite).NativeSize().x, 0) << sprite;
  }
}

// A missing sound is only logged.
TEST_F(ContentTest, EverySoundThatTheCodePlaysByNameExists) {
  // Matches only a name written out as a literal in the call; one held in a variable is not
  // checked.
  const std::regex call(R"re(PlaySound\("(\w+)")re");
  std::set<std::string> sounds;
  for (const std::string extension : {".cpp", ".h"}) {
    for (const std::string& file : FilesIn(SourceFolder / "src", extension)) {
      for (const std::string& line :
           Strings::Split(Files::Read(SourceFolder / "src" / (file + extension)), '\n')) {
        std::smatch match;
        // The plain search spares the regex the lines that have no call.
        if (Strings::Contains(line, "PlaySound") && std::regex_search(line, match, call))
          sounds.insert(match[1]);
      }
    }
  }
  // One name known to be in the code shows that the scan still finds calls, since an empty set
  // would satisfy the loop below.
  EXPECT_THAT(sounds, testing::Contains("level_clear"));
  for (const std::string& sound : sounds)
    EXPECT_TRUE(Resources::Exists("Audio/Sound/" + sound + ".wav")) << sound;
}

}  // namespace
