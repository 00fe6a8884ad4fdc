/*
 * Collects typed text while focused and shows it with a blinking caret. Focus subscribes to the
 * keyboard and Blur unsubscribes; typing, Backspace and callers' changes go through SetText, which
 * applies the limit and reports a change. The caret is added on display and is not stored in
 * text_.
 */
#include "engine/ui/TextInput.h"

#include "engine/base/Clock.h"
#include "engine/gfx/Text.h"
#include "engine/scene/Script.h"
#include "engine/system/Strings.h"
#include "engine/ui/Input.h"
#include "engine/view/Attributes.h"

namespace engine {
namespace {

// Pasted text can hold line breaks and tabs.
std::string Printable(std::string text) {
  // The byte is unsigned so that those of UTF-8 characters, 0x80 and up, are not taken for
  // negatives and dropped.
  std::erase_if(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
  return text;
}

}  // namespace

void TextInput::Read(const Attributes& attributes) {
  value_ = FindWidget<Text>(this, "Value");
  // What is typed shows as typed.
  TextStyle style = value_->Style();
  style.hasMarkup = false;
  value_->SetStyle(style);
  placeholder_ = OwnNode().Find("Placeholder");
  // Without a limit, -1 becomes the largest size_t, the same as npos.
  limit_ = attributes.GetInt("limit", -1);
}

void TextInput::OnCloned(const CloneMap& map) {
  map.Remap(value_);
  map.Remap(placeholder_);
  // The keyboard subscriptions were made for the original, so the clone starts without focus.
  isFocused_ = false;
}

void TextInput::SetText(std::string_view text) {
  // Cut before comparing, so that typing past the limit changes and reports nothing.
  std::string cut = Strings::FirstCharacters(text, limit_);
  if (cut == text_) return;
  text_ = std::move(cut);
  Show();
  Changed.Invoke(std::string(text_));
}

void TextInput::Focus() {
  isFocused_ = true;
  Input::TextTyped().Subscribe(this, [this](const std::string& typed) { SetText(text_ + Printable(typed)); });
  Input::KeyPressed().Subscribe(this, &TextInput::OnKey);
}

void TextInput::Blur() {
  isFocused_ = false;
  Input::TextTyped().RemoveListenersOf(this);
  Input::KeyPressed().RemoveListenersOf(this);
}

void TextInput::OnKey(const std::string& key) {
  if (key == "Backspace" && !text_.empty()) {
    SetText(Strings::FirstCharacters(text_, Strings::CharacterCount(text_) - 1));
  } else if (key == "Return") {
    Submitted.Invoke();
  }
}

void TextInput::OnFrame() {
  if (isFocused_ && Input::TouchCount() > 0 && !OwnNode().CanvasRect().Contains(Input::PointerPosition()))
    Blur();
  Show();
}

void TextInput::Show() {
  const bool showsCaret = isFocused_ && std::fmod(Clock::Real(), 1) < 0.6;
  value_->SetText(showsCaret ? text_ + '|' : text_);
  placeholder_->SetActive(text_.empty() && !isFocused_);
}

}  // namespace engine
