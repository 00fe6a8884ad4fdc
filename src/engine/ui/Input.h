#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Signal.h"

// The host feeds what the player does; it takes effect at the start of the next frame.
// Points are on the canvas. Keys go by name: "A", "F1", "Backspace", "Return", "Escape".
namespace engine::Input {

void FeedPointerDown(Vec2 point);
void FeedPointerMove(Vec2 point);
void FeedPointerUp(Vec2 point);
// Ends a press with no click, as when the window goes away under it.
void FeedPointerCancel();
// Positive notches scroll toward the start.
void FeedWheel(Vec2 point, float notches);
void FeedKey(std::string name);
void FeedText(std::string utf8);

// These three hold for one frame.
bool IsKeyDown(std::string_view name);
bool IsAnyInputDown();
float Wheel();

int TouchCount();
Vec2 PointerPosition();

Signal<const std::string&>& KeyPressed();
Signal<const std::string&>& TextTyped();

}  // namespace engine::Input
