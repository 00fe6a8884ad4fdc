#pragma once

#include <cstdint>

// The clocks stand still within a frame, except the wall clock of a real window.
namespace engine::Clock {

inline constexpr int FramesPerSecond = 30;
inline constexpr double FixedStep = 0.02;

// Seconds since launch; runs on in the background.
double Real();
// Scaled seconds; stands still in the background. Within a fixed step, the time of that step.
double Game();
// Game seconds that this frame, or this fixed step, covers.
float Delta();
float UnscaledDelta();
int64_t Frame();

float TimeScale();
// At 0 the game clock and the fixed steps stop.
void SetTimeScale(float scale);

// The device's wall clock.
int64_t UtcMilliseconds();

// From now on the wall clock reads `utcMilliseconds` and moves with the real clock, not with the machine's.
void UseVirtualWallClock(int64_t utcMilliseconds);
bool IsVirtual();
// Lets real time pass with no frame, as in the background.
void Skip(double seconds);

// For the frame loop: starts a frame, then `while (NextFixedStep())` runs the steps that fell due in it.
void BeginFrame(double realSeconds);
bool NextFixedStep();

}  // namespace engine::Clock
