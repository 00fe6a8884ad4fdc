/*
 * Writes the content as encrypted text files in the layout of the resources folder. Each table
 * becomes one file, encrypted as a whole, while maps are encrypted line by line and gathered into
 * numbered blocks.
 */
#include "pack/Packer.h"

#include "core/AppConfig.h"
#include "data/save/SecurityUtil.h"
#include "data/tables/LevelHelp.h"

namespace pack {
namespace {

std::string Encrypt(std::string_view text) { return SecurityUtil::Encrypt(text, AppConfig::Keys::Table()); }

void Write(const Path& folder, std::string_view name, std::string_view text) {
  Files::Write(folder / fmt::format("{}.txt", name), text, Files::Durability::Cached);
}

void WriteMaps(const std::vector<std::string>& maps, const Path& folder) {
  std::vector<std::vector<std::string>> blocks;
  for (size_t i = 0; i < maps.size(); ++i) {
    // A new block opens at every multiple of MapsPerBlock: if that were 20, map index 20 would be
    // the first of block 1. The last block may be shorter.
    if (i % LevelHelp::MapsPerBlock == 0) blocks.emplace_back();
    blocks.back().push_back(Encrypt(maps[i]));
  }
  // Blocks of levels that have since been removed must not linger.
  std::filesystem::remove_all(folder);
  // The comma separates maps that were encrypted one by one, so each can be decrypted without the
  // others.
  for (size_t i = 0; i < blocks.size(); ++i) Write(folder, fmt::to_string(i), Strings::Join(blocks[i], ","));
}

}  // namespace

void WriteResources(const Content& content, const Path& resourcesFolder) {
  for (const std::unique_ptr<TableBase>& table : content.Tables()) {
    Write(resourcesFolder / "Table/0", table->tableName, Encrypt(content.Text(TableFile(table->tableName))));
  }
  for (const char* tableName : {"Level", "DCLevel"}) {
    WriteMaps(content.Lines(MapFile(tableName)), resourcesFolder / "Level/0" / tableName);
  }
}

}  // namespace pack
