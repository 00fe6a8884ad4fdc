/*
 * Reads and writes SDL's clipboard while video is up, and a string of the process otherwise.
 */
#include "engine/host/Clipboard.h"

#include <SDL.h>

namespace engine::Clipboard {
namespace {

std::string ownText;

bool HasDesktop() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string GetText() {
  if (!HasDesktop()) return ownText;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetText(const std::string& text) {
  // Kept in both cases, for GetText to fall back on.
  ownText = text;
  if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine::Clipboard
