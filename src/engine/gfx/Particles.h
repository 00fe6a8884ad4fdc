#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/Graphic.h"

namespace engine {

// An emitter at its node's pivot. It starts afresh whenever it is switched on, and its particles move, turn
// and scale with the node.
class Particles : public Graphic {
 public:
  void Play();
  // Those in flight live out their time.
  void Stop() { isEmitting_ = false; }
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }

  void Draw(DrawList& list, const Rect& rect) const override;

  // As Graphic, and the following, where a pair is a range to pick from and one number is enough:
  //   sprite="fx/spark" (none: slips of confetti)   colors="gold, #FF8F7E, white 0.5"
  //   burst="20" (at the start)   rate="8" (a second)   duration="2" (of the rate; 0: for ever)   delay="0.2"
  //   area="300 40" (the box they are born in)   direction="90"   spread="360" (degrees)   speed="200 400"
  //   gravity="900"   drag="1.5"   spin="-180 180"   life="0.6 1"   particleSize="20 36"
  //   sizes="0 1 0" (factors along a life)   fade="0.3" (the last share of a life)
  void Read(const Attributes& attributes) override;

 private:
  struct Recipe;
  struct Particle {
    Vec2 position, velocity;
    float angle, spin, size, age, life;
    Color color;
  };

  void OnEnabled() override { Play(); }
  void OnFrame() override;
  void Emit(int count);
  float Pick(Vec2 range);

  std::shared_ptr<const Recipe> recipe_;
  std::vector<Particle> particles_;
  uint32_t chance_ = 1;
  float time_ = 0;
  int emitted_ = 0;
  bool isEmitting_ = false;
};

}  // namespace engine
