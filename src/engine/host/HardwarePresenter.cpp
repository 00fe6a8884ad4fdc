/*
 * Draws the scene through SDL's renderer. Present lets the Renderer look for changes and, if there
 * are any, redraws the whole frame: it clears, draws each shape as triangles cut to its bounds,
 * and shows the result. Bitmaps become textures on first use and stay for later frames. Textures
 * and the device are given the same premultiplied blend mode.
 */
#include "engine/host/HardwarePresenter.h"

namespace engine {
namespace {

// Adds the source colour whole, so it must already be multiplied by its alpha.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color ToSdl(Color color) {
  const Pixel pixel = Pixels::From(color);
  const auto byte = [&](int shift) { return static_cast<Uint8>(pixel >> shift); };
  return {byte(16), byte(8), byte(0), byte(24)};
}

std::vector<Vertex> TrianglesOf(const Shape& shape) {
  if (shape.kind == Shape::Kind::Mesh) return shape.vertices;
  // An aligned shape is cut to its part by its bounds, on whole pixels.
  const bool isAligned = shape.kind == Shape::Kind::Aligned;
  const Rect part = isAligned ? WholeSprite : shape.part;
  // A plain aligned shape stretches the unit square over its bounds.
  const Transform toPixels =
      isAligned && !shape.bitmap ? Transform::From(shape.bounds.min, 0, shape.bounds.Size()) : shape.toPixels;
  const auto corner = [&](float u, float v) { return Vertex{toPixels({u, v}), {u, v}}; };
  return {corner(part.min.x, part.min.y), corner(part.max.x, part.min.y), corner(part.max.x, part.max.y),
          corner(part.min.x, part.min.y), corner(part.max.x, part.max.y), corner(part.min.x, part.max.y)};
}

}  // namespace

std::unique_ptr<Presenter> HardwarePresenter::Create(SDL_Window* window) {
  Device device(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
  // A driver without custom blend modes fails here, and Presenter::For then turns to software.
  if (!device || SDL_SetRenderDrawBlendMode(device.get(), PremultipliedBlend()) != 0) return nullptr;
  return std::unique_ptr<Presenter>(new HardwarePresenter(std::move(device)));
}

void HardwarePresenter::Present(bool isContentLost) {
  PixelSize size(0);
  SDL_GetRendererOutputSize(device_.get(), &size.x, &size.y);
  // Update stands first so that it runs even when the content is lost.
  if (renderer_.Update(Viewport(size)).empty() && !isContentLost) return;

  const SDL_Color night = ToSdl(NightColor);
  SDL_SetRenderDrawColor(device_.get(), night.r, night.g, night.b, night.a);
  SDL_RenderClear(device_.get());
  for (const Shape& shape : renderer_.Shapes()) Draw(shape);
  SDL_RenderPresent(device_.get());
  // The keys are weak and do not keep bitmaps alive, so textures of dead ones are dropped here.
  std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
}

void HardwarePresenter::Draw(const Shape& shape) {
  std::vector<SDL_Vertex> vertices;
  for (const Vertex& vertex : TrianglesOf(shape)) {
    vertices.push_back({{vertex.position.x, vertex.position.y},
                        ToSdl(vertex.color * shape.color),
                        {vertex.uv.x, vertex.uv.y}});
  }
  const SDL_Rect clip{shape.bounds.min.x, shape.bounds.min.y, shape.bounds.Size().x, shape.bounds.Size().y};
  SDL_RenderSetClipRect(device_.get(), &clip);
  SDL_RenderGeometry(device_.get(), shape.bitmap ? TextureOf(shape.bitmap) : nullptr, vertices.data(),
                     static_cast<int>(vertices.size()), nullptr, 0);
}

SDL_Texture* HardwarePresenter::TextureOf(const std::shared_ptr<const Bitmap>& bitmap) {
  // Keys compare by owner, not by address, so a new bitmap cannot find the texture of a dead one
  // that lay in the same place.
  Texture& texture = textures_[bitmap];
  if (texture) return texture.get();
  const PixelSize size = bitmap->Size();
  texture.reset(
      SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  // Happens once per bitmap, so later changes to its pixels would not show. The pitch takes the
  // rows to lie without gaps.
  SDL_UpdateTexture(texture.get(), nullptr, bitmap->Row(0), size.x * static_cast<int>(sizeof(Pixel)));
  SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture.get();
}

}  // namespace engine
