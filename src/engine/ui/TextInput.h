#pragma once

#include <string>

#include "engine/ui/PointerHandler.h"

namespace engine {

class Text;

// One line of typing, shown in its child "Value"; its child "Placeholder" shows while it is empty.
class TextInput final : public PointerHandler {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  // Takes the keyboard until the pointer presses somewhere else.
  void Focus();

  // limit="15" (characters)
  void Read(const Attributes& attributes) override;

  Signal<const std::string&> Changed;
  Signal<> Submitted;

 private:
  void OnCloned(const CloneMap& map) override;
  void OnDisabled() override { Blur(); }
  void OnFrame() override;
  bool TakesPresses() const override { return true; }
  void OnTap(const PointerEvent&) override { Focus(); }

  void Blur();
  void OnKey(const std::string& key);
  void Show();

  Ref<Text> value_;
  Ref<Node> placeholder_;
  std::string text_;
  size_t limit_ = std::string::npos;
  bool isFocused_ = false;
};

}  // namespace engine
