#include "engine/gfx/Shine.h"

#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Image.h"
#include "engine/scene/Node.h"
#include "engine/view/Attributes.h"

namespace engine {
namespace {

constexpr float Brightness = 0.7f;
// How far the top of the band is ahead of its foot, as a share of the width.
constexpr float Slant = 0.4f;
constexpr int Rows = 8;
constexpr float SweepSeconds = 0.9f;

}  // namespace

float Shine::* Shine::Parameter(std::string_view name) {
  if (name == "_Play") return &Shine::play_;
  if (name == "_StartTime") return &Shine::progress_;
  throw Error("expected the shine parameter _Play or _StartTime, not \"{}\"", name);
}

void Shine::SetFloat(std::string_view parameter, float value) { this->*Parameter(parameter) = value; }
float Shine::GetFloat(std::string_view parameter) const { return this->*Parameter(parameter); }

void Shine::OnFrame() {
  if (period_ <= 0) return;
  progress_ = static_cast<float>(std::fmod(Clock::Game(), period_)) / std::min(SweepSeconds, period_);
  play_ = progress_ < 1 ? 1 : 0;
}

void Shine::Draw(DrawList& list, const Rect& rect) const {
  if (play_ == 0) return;
  const Ref<Image> image = OwnNode().Get<Image>();
  if (!image) return;

  const Rect shown = image->ShownRect(rect);
  const float half = band_ / 2;
  const float middle = Lerp(-half - Slant, 1 + half, progress_);
  // `side` is -1 or 1 at the edges of the band and 0 along its bright middle. What would lie beyond the
  // image is pressed against its edge.
  const auto vertex = [&](float side, int row) {
    const float height = static_cast<float>(row) / Rows, centre = middle + height * Slant;
    const Vec2 at(Clamp01(centre + side * half), height);
    const float alpha = Brightness * Clamp01(1 - std::abs(at.x - centre) / half);
    return Vertex{shown.min + at * shown.Size(), {at.x, 1 - at.y}, Color().WithAlpha(alpha)};
  };
  std::vector<Vertex> band;
  for (int row = 0; row < Rows; ++row) {
    for (const float side : {-1.f, 1.f}) {
      band.insert(band.end(), {vertex(0, row), vertex(0, row + 1), vertex(side, row + 1)});
      band.insert(band.end(), {vertex(0, row), vertex(side, row + 1), vertex(side, row)});
    }
  }
  list.AddTriangles({image->sprite_, GetColor(), image->sliceScale_, Look::Silhouette}, shown.Size(),
                    std::move(band));
}

void Shine::Read(const Attributes& attributes) {
  Graphic::Read(attributes);
  band_ = attributes.GetFloat("band", band_);
  period_ = attributes.GetFloat("every", period_);
}

}  // namespace engine
