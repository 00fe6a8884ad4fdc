#pragma once

#include "drive/Driver.h"
#include "engine/gfx/render/SoftwareFrame.h"

namespace bench {

// What one frame cost, in milliseconds of the processor unless said otherwise.
struct FrameCost {
  double logic = 0;
  double drawList = 0;
  // The whole of the software renderer, its draw list included.
  double drawing = 0;
  // By the wall clock, which includes waiting for the disk.
  double logicWall = 0;
  bool hasRedrawn = false;
};

// The driver's game, drawn and timed frame by frame.
class Session {
 public:
  explicit Session(drive::Setup setup);
  ~Session();

  // Far into the game, in a weekend's race, with every feature switched on and nothing due to pop up.
  static drive::Setup AdvancedPlayer(int level);

  // Throws when the command fails.
  void Do(const std::string& command);
  // The frames since the last call.
  std::vector<FrameCost> TakeFrames() { return std::exchange(frames_, {}); }

  // Called after each frame.
  std::function<void(const FrameCost&)> onFrame;
  // Only every so many frames are drawn; 0 draws none.
  int drawEvery = 1;

 private:
  void TimeFrame(const Action& frame);

  drive::Driver driver_;
  SoftwareFrame picture_;
  DrawList list_;
  std::vector<FrameCost> frames_;
};

std::vector<double> ColumnOf(const std::vector<FrameCost>& frames,
                             const std::function<double(const FrameCost&)>& cost);

// The median frame of a backdrop under 200 moving sprites.
FrameCost FloorFrame();

}  // namespace bench
