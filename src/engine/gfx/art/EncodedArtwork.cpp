/*
 * Keeps a compressed picture and decodes it on demand. The constructor reads only the header, for
 * the size and to reject bad input early; Rasterise decodes and resizes, reusing the full picture
 * if Prepare has stored it.
 */
#include "engine/gfx/art/EncodedArtwork.h"

#include <SDL_image.h>
#include <stb_image.h>

#include "engine/base/Error.h"
#include "engine/gfx/art/Surface.h"

namespace engine {
namespace {

constexpr int LargestSide = 8192;

Vec2 ReadSize(const std::string& name, const std::string& bytes) {
  PixelSize size(0);
  // stb_image reads other formats too, so the signature is what limits pictures to these two.
  const bool isKnown = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
  if (!isKnown || !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                         static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) {
    throw Error("{}: expected a PNG or JPEG picture", name);
  }
  if (std::max(size.x, size.y) > LargestSide) {
    throw Error("{}: expected at most {} pixels a side", name, LargestSide);
  }
  return size;
}

}  // namespace

// The base is initialised first, so the size is read before the bytes are moved away.
EncodedArtwork::EncodedArtwork(const std::string& name, std::string bytes)
    : Artwork(name, ReadSize(name, bytes)), bytes_(std::move(bytes)) {}

Bitmap EncodedArtwork::Decoded() const {
  return ToBitmap(Surface(IMG_Load_RW(OpenBytes(bytes_), SDL_TRUE)), Name());
}

Bitmap EncodedArtwork::Rasterise(PixelSize size) const {
  return decoded_ ? decoded_->Resized(size) : Decoded().Resized(size);
}

void EncodedArtwork::Prepare() const {
  if (!decoded_) decoded_ = Decoded();
}

}  // namespace engine
