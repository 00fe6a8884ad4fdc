#pragma once

#include "devtools/gui/Gui.h"

struct ImGuiContext;

namespace devtools {

// Runs one Dear ImGui pass a frame, feeds it the player's input, and draws it above the game.
class GuiLayer : public Graphic {
 public:
  static GuiLayer& Instance();

  // The font holds only the characters that have been asked for.
  void NeedGlyphs(std::string_view text);
  // Keeps taps on this box from the game, with a node of that name, by which the driver can find it too.
  void Expose(const std::string& name, const Gui::Box& box);

  void Draw(DrawList& list, const Rect& rect) const override;

  Signal<> OnGUI;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void RunPass();
  bool LacksGlyphs() const;
  void BuildFont();
  void FeedInput();

  std::shared_ptr<ImGuiContext> context_;
  std::set<char32_t> glyphs_;
  std::vector<uint16_t> glyphRanges_;
  std::string fontFile_;
  Sprite atlas_;
  int exposedCount_ = 0;
};

}  // namespace devtools
