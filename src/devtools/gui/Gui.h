#pragma once

#include "core/Prelude.h"

// Immediate-mode controls for the developers' tools, on Dear ImGui. They are for use within OnGUI only.
namespace devtools::Gui {

// In the pixels of a tall phone, from the top left. The canvas shows all of it.
inline constexpr Vec2 ScreenSize{1440, 2560};

struct Box {
  Vec2 position, size;
};

bool ButtonAt(const Box& box, const std::string& label, Color textColor = {});
// The player can drag it.
void Window(const std::string& title, const Box& firstBox, const Action& content);
void ScrollView(const Action& content);

// These follow one another along a row, until EndRow.
bool Button(const std::string& label);
void Label(const std::string& text);
void TextField(const std::string& name, std::string& text);
// A choice outside the options shows none as chosen.
void Toolbar(const std::string& name, int& choice, std::span<const char* const> options);
void Space(float width);
void EndRow(float gapBelow = 0);

// Into a tool or into the game. Keys are then text, not shortcuts.
bool IsTyping();

}  // namespace devtools::Gui
