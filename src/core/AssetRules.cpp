#include "core/AssetRules.h"

namespace {
std::map<std::string, Sprite, std::less<>> SpriteList;
}

Sprite GameLogic::LoadAsset(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == path.npos) throw Error("expected \"Atlas/name\", but found \"{}\"", path);
  const std::string_view name = path.substr(slash + 1);
  if (const auto cached = SpriteList.find(name); cached != SpriteList.end()) return cached->second;
  return SpriteList.emplace(name, Sprite::Load(path)).first->second;
}

void GameLogic::UnloadAsset() { SpriteList.clear(); }
