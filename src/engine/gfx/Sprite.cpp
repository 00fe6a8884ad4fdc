/*
 * Finds pictures by name and hands out handles that share one artwork. Load keeps each sprite it
 * has read in a map for the rest of the run, so later calls get the same artwork; Read prefers an
 * SVG to a PNG of the same name. Decode and FromPixels leave that map alone and build a new
 * artwork at each call.
 */
#include "engine/gfx/Sprite.h"

#include "engine/base/Error.h"
#include "engine/gfx/art/EncodedArtwork.h"
#include "engine/gfx/art/PixelArtwork.h"
#include "engine/gfx/art/SvgArtwork.h"
#include "engine/system/Resources.h"

namespace engine {
namespace {

std::string PictureResource(std::string_view name) { return fmt::format("pictures/{}.png", name); }

std::map<std::string, Sprite, std::less<>>& Loaded() {
  static std::map<std::string, Sprite, std::less<>> sprites;
  return sprites;
}

Sprite Read(const std::string& name) {
  if (Resources::Exists(SvgDrawing::ResourceOf(name))) {
    return Sprite(std::make_shared<SvgArtwork>(name, SvgDrawing::Load(name)));
  }
  if (!Resources::Exists(PictureResource(name))) throw Error("there is no sprite \"{}\"", name);
  return Sprite::Decode(name, Resources::Read(PictureResource(name)));
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
  if (const auto found = Loaded().find(name); found != Loaded().end()) return found->second;
  // When Read throws, nothing is stored, so a later call tries again.
  return Loaded().emplace(name, Read(std::string(name))).first->second;
}

bool Sprite::Exists(std::string_view name) {
  return Loaded().contains(name) || Resources::Exists(SvgDrawing::ResourceOf(name)) ||
         Resources::Exists(PictureResource(name));
}

Sprite Sprite::Decode(std::string name, std::string bytes) {
  return Sprite(std::make_shared<EncodedArtwork>(std::move(name), std::move(bytes)));
}

Sprite Sprite::FromPixels(int width, int height, std::span<const uint8_t> rgba) {
  const size_t pitch = width * sizeof(Pixel);
  // 3 x 2 pixels take 24 bytes. A negative width makes pitch meaningless, but is turned down here
  // before pitch is used.
  if (width <= 0 || height <= 0 || rgba.size() != pitch * height) {
    throw Error("expected {} x {} pixels, not {} bytes", width, height, rgba.size());
  }
  return Sprite(std::make_shared<PixelArtwork>(Bitmap::FromRgba({width, height}, rgba.data(), pitch)));
}

const std::string& Sprite::Name() const {
  // Static because the caller gets a reference, which must outlive the call.
  static const std::string none;
  return artwork_ ? artwork_->Name() : none;
}

void Sprite::Prepare() const {
  if (artwork_) artwork_->Prepare();
}

Vec2 Sprite::NativeSize() const { return artwork_ ? artwork_->Size() : Vec2(0); }
Borders Sprite::GetBorders() const { return artwork_ ? artwork_->GetBorders() : Borders(); }

}  // namespace engine
