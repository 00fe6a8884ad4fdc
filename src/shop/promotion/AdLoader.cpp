/*
 * Reads a creative's JSON, checks it and builds a UI node from it. Creatives are cached by ad name
 * after a successful read, so LoadAd builds a new node per call but parses once; a failure is
 * logged, not cached, and the next call tries again.
 */
#include "shop/promotion/AdLoader.h"

#include "shop/promotion/CrossPromotionConfig.h"

namespace {

constexpr size_t LongestName = 200;
constexpr size_t LongestTitle = 24;

struct CreativeFile {
  std::string title, color, emblem;
  MEMBERS(CreativeFile, title, color, emblem);
};

}  // namespace

bool AdLoader::IsPlainName(std::string_view name) {
  // The unsigned type matters: where char is signed, the bytes of non-ASCII letters would be
  // negative and fail the comparison with the space.
  const auto isPlain = [](unsigned char c) { return c >= ' ' && c != '/' && c != '\\'; };
  return !name.empty() && name.size() <= LongestName && !name.starts_with('.') &&
         std::ranges::all_of(name, isPlain);
}

AdLoader::Creative AdLoader::Read(const std::string& adName) {
  const auto file =
      FromJson<CreativeFile>(ParseJson(Files::Read(CrossPromotionConfig::LocalPathName() / adName)));
  const std::optional<Color> color = ParseColor(file.color);
  // The emblem comes from a downloaded file and is joined to a resource path, so it must pass the
  // same test as a file name.
  if (file.title.empty() || !color || !IsPlainName(file.emblem))
    throw Error("expected a title, a color and an emblem");
  return {Strings::FirstCharacters(file.title, LongestTitle), *color,
          Sprite::Load("promotion/" + file.emblem)};
}

Ref<Node> AdLoader::LoadAd(const std::string& adName) {
  try {
    if (!adName2GameObj.contains(adName)) adName2GameObj.emplace(adName, Read(adName));
  } catch (const Error& error) {
    Log::Error("CrossPromotion creative {}: {}", adName, error.what());
    return nullptr;
  }
  const Creative& creative = adName2GameObj.at(adName);
  const Ref<Node> node = Views::Instantiate("UI/BlockAd");
  FindWidget<Image>(node, ".")->SetColor(creative.color);
  FindWidget<Image>(node, "Emblem")->SetSprite(creative.emblem);
  FindWidget<Text>(node, "AppTitle")->SetText(creative.title);
  return node;
}
