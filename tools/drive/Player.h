#pragma once

#include "core/Prelude.h"

// What a player does: let time pass and touch the screen. Points are on the canvas.
namespace drive::Player {

// When set, it is handed each frame to run, and so can time it.
inline std::function<void(const Action& frame)> AroundFrame;

void RunFrames(int count = 1);
void Wait(double seconds);
// Runs frames until the condition holds; false when the time is up first.
bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);

// Two frames: one pressed, one released.
void TapAt(Vec2 point);
// Through the hit test; throws when the node is hidden or covered.
void Tap(const NodeRef& node);
void Drag(Vec2 from, Vec2 to, double seconds);
// Leaves the game in the background for that long.
void StayAway(double seconds);

}  // namespace drive::Player
