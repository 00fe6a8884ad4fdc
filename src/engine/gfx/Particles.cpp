/*
 * Simulates and draws short-lived particles from settings that Read gathers in one recipe. Play
 * resets the run; OnFrame then moves the living, drops the expired and works out how many are due,
 * which Emit creates with values from Pick. Draw only reads that state, turning age into size and
 * alpha. Nothing is emitted until Read has supplied a recipe.
 */
#include "engine/gfx/Particles.h"

#include <sstream>

#include "engine/base/Clock.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/SpriteAttribute.h"

namespace engine {

// Except for area, which is a box, the Vec2 values are ranges that Pick draws from, x to y.
struct Particles::Recipe {
  Sprite sprite;
  std::vector<Color> colors;
  int burst;
  float rate, duration, delay;
  Vec2 area;
  float direction, spread;
  Vec2 speed;
  float gravity, drag;
  Vec2 spin, life, size;
  std::vector<float> sizes;
  float fade;
};

namespace {

constexpr int MostParticles = 500;
constexpr Vec2 ConfettiShape{1, 0.6f};

std::vector<Color> ReadColors(const Attributes& attributes) {
  std::vector<Color> colors;
  std::istringstream list(attributes.GetString("colors"));
  for (std::string item; std::getline(list >> std::ws, item, ',');) {
    const std::optional<Color> color = ParseColor(item);
    if (!color) attributes.Reject("colors", "colours with commas between them");
    colors.push_back(*color);
  }
  // Emit takes an index modulo the number of colours, so the list must not be empty.
  if (colors.empty()) colors.emplace_back();
  return colors;
}

// The value at `share` of the way through evenly spaced keys.
float Along(const std::vector<float>& keys, float share) {
  if (keys.empty()) return 1;
  const float place = share * static_cast<float>(keys.size() - 1);
  const auto index = static_cast<size_t>(place);
  // With keys 0 1 0, a share of 0.75 falls at place 1.5 and gives 0.5. A share of 1 has no next
  // key and gives the last.
  return index + 1 < keys.size() ? Lerp(keys[index], keys[index + 1], place - index) : keys.back();
}

}  // namespace

void Particles::Play() {
  // Successive runs differ, and the game's own chance is left alone.
  static uint32_t runs = 0;
  // The counter is common to all emitters, so two started in the same frame also differ.
  chance_ = ++runs * 0x9E3779B9;
  particles_.clear();
  time_ = 0;
  emitted_ = 0;
  isEmitting_ = true;
}

float Particles::Pick(Vec2 range) {
  chance_ = chance_ * 1664525 + 1013904223;
  // Unsigned overflow wraps, which the generator relies on. The top 24 bits fit a float exactly
  // and give a share from 0 to just below 1.
  return Lerp(range.x, range.y, static_cast<float>(chance_ >> 8) / (1 << 24));
}

void Particles::Emit(int count) {
  const Recipe& recipe = *recipe_;
  // Particles beyond the limit are lost, not postponed, as OnFrame already counts them as emitted.
  for (; count > 0 && Count() < MostParticles; --count) {
    const float heading = Radians(recipe.direction + recipe.spread * Pick({-0.5f, 0.5f}));
    particles_.push_back({
        .position = recipe.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
        .velocity = Vec2(std::cos(heading), std::sin(heading)) * Pick(recipe.speed),
        .angle = recipe.spin == Vec2(0) ? 0 : Pick({0, 360}),
        .spin = Pick(recipe.spin),
        .size = Pick(recipe.size),
        .age = 0,
        .life = Pick(recipe.life),
        .color = recipe.colors[static_cast<size_t>(Pick({0, recipe.colors.size()})) % recipe.colors.size()],
    });
  }
}

void Particles::OnFrame() {
  if (!recipe_) return;
  const Recipe& recipe = *recipe_;
  const float delta = Clock::Delta();
  for (Particle& particle : particles_) {
    particle.velocity.y -= recipe.gravity * delta;
    particle.velocity /= 1 + recipe.drag * delta;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
    particle.age += delta;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!isEmitting_) return;
  time_ += delta;
  const float elapsed = time_ - recipe.delay;
  if (elapsed < 0) return;
  const bool isOver = recipe.duration > 0 && elapsed >= recipe.duration;
  // Counting from the start keeps fractions from getting lost between frames. With burst 20 and
  // rate 8, 24 are due after 0.5 seconds; if 20 were out, 4 are emitted.
  const int due = recipe.burst + static_cast<int>(recipe.rate * (isOver ? recipe.duration : elapsed));
  Emit(due - std::exchange(emitted_, due));
  isEmitting_ = recipe.rate > 0 && !isOver;
}

void Particles::Draw(DrawList& list, const Rect&) const {
  if (particles_.empty()) return;
  // Only Emit adds particles, and it runs after OnFrame has found a recipe, so there is one here.
  const Recipe& recipe = *recipe_;
  const Vec2 native = recipe.sprite ? recipe.sprite.NativeSize() : ConfettiShape;
  // All share the rectangle of the largest, and so its pixels.
  const float largest = std::max(recipe.size.x, recipe.size.y);
  // For a 40 x 20 sprite and a largest size of 36 the half is (18, 9); a particle of size 18 is
  // then drawn at scale 0.5, times its factor from sizes.
  const Vec2 half = native / std::max(native.x, native.y) * largest / 2.f;
  for (const Particle& particle : particles_) {
    const float share = particle.age / particle.life;
    Color color = particle.color * GetColor();
    if (recipe.fade > 0) color.a *= Clamp01((1 - share) / recipe.fade);
    const float scale = particle.size / largest * Along(recipe.sizes, share);
    list.AddQuad({recipe.sprite, color}, {-half, half},
                 Transform::From(particle.position, particle.angle, Vec2(scale)));
  }
}

void Particles::Read(const Attributes& attributes) {
  Graphic::Read(attributes);
  recipe_ = std::make_shared<Recipe>(Recipe{
      .sprite = ReadSprite(attributes, {}),
      .colors = ReadColors(attributes),
      .burst = attributes.GetInt("burst", 0),
      .rate = attributes.GetFloat("rate", 0),
      .duration = attributes.GetFloat("duration", 0),
      .delay = attributes.GetFloat("delay", 0),
      .area = attributes.GetVec2("area", Vec2(0)),
      .direction = attributes.GetFloat("direction", 90),
      .spread = attributes.GetFloat("spread", 360),
      .speed = attributes.GetVec2("speed", {200, 400}),
      .gravity = attributes.GetFloat("gravity", 0),
      .drag = attributes.GetFloat("drag", 0),
      .spin = attributes.GetVec2("spin", Vec2(0)),
      .life = attributes.GetVec2("life", {0.6f, 1}),
      .size = attributes.GetVec2("particleSize", {20, 36}),
      .sizes = attributes.GetFloats("sizes"),
      .fade = attributes.GetFloat("fade", 0.3f),
  });
  // Draw divides by the life and by the largest size, so neither may be 0.
  if (std::min(recipe_->life.x, recipe_->life.y) <= 0) attributes.Reject("life", "seconds above 0");
  if (std::max(recipe_->size.x, recipe_->size.y) <= 0) attributes.Reject("particleSize", "a size above 0");
}

}  // namespace engine
