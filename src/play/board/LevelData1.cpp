/*
 * Turns the JSON text of a level map into a LevelData1, and throws Error when a required key is
 * missing or a number cannot be used. Parse reads the size, the optional type and the words, then
 * the variants in the order of their difficulty.
 */
#include "play/board/LevelData1.h"

#include "play/board/WordItemData.h"

namespace {

const Json& Required(const Json& object, std::string_view key) {
  const Json* value = json::Member(object, key);
  if (!value) throw Error("level map: expected the key \"{}\"", key);
  return *value;
}

// Maps write their numbers both bare and quoted.
int ReadInt(const Json& value) {
  const std::string text = value.is_string() ? value.get<std::string>() : DumpJson(value);
  // A bare 12 and a quoted "12" both arrive here as the same text.
  const std::optional<int> number = Strings::Parse<int>(text);
  if (!number) throw Error("level map: expected a whole number, but found {}", text);
  // Far beyond any board, and safe to add and negate.
  constexpr int Largest = 1000;
  if (*number < -Largest || *number > Largest) throw Error("level map: {} is out of range", text);
  return *number;
}

wordpos ReadPosition(const Json& object) {
  // Row 3 of the map becomes y = -3.
  return {ReadInt(Required(object, "x")), -ReadInt(Required(object, "y"))};
}

WordInfo ReadWord(const Json& object) {
  const wordpos start = ReadPosition(object);
  return {FromJson<std::string>(Required(object, "w")), start.x, start.y, ReadInt(Required(object, "d"))};
}

void ReadVariant(const Json& variant, LevelData1& level) {
  std::vector<wordpos>& shown = level.Prelist.emplace_back();
  for (const Json& position : json::Elements(Required(variant, "pre"))) {
    shown.push_back(ReadPosition(position));
  }

  // Both lists grow by one entry for each variant, even when it has no "blockIdx", so that one
  // difficulty indexes them alike.
  auto& covered = level.blockMultiIdxes.emplace_back();
  const Json* blocks = json::Member(variant, "blockIdx");
  if (!blocks) return;
  for (const auto& [key, indexes] : json::Members(*blocks)) {
    // Every key but "tl" means a single board, and the indexes of several such keys gather in one
    // list.
    const int boards = key == "tl" ? WordItemData::ChainedBoards : 1;
    std::vector<int>& words = covered[boards];
    for (const Json& index : json::Elements(indexes)) words.push_back(ReadInt(index));
  }
}

}  // namespace

LevelData1 LevelData1::Parse(std::string_view text) {
  const Json map = ParseJson(text);
  LevelData1 level;
  level.width = ReadInt(Required(map, "width"));
  level.height = ReadInt(Required(map, "height"));
  if (const Json* type = json::Member(map, "t")) level.LevelType = static_cast<::LevelType>(ReadInt(*type));
  for (const Json& word : json::Elements(Required(map, "wordInfos"))) {
    level.wordInfosList.push_back(ReadWord(word));
  }
  // A map without "diff" still parses, but it has no variants, so BuildCells throws for it at any
  // difficulty.
  if (level.wordInfosList.empty()) throw Error("level map: expected at least one word");
  if (const Json* variants = json::Member(map, "diff")) {
    for (const Json& variant : json::Elements(*variants)) ReadVariant(variant, level);
  }
  return level;
}
