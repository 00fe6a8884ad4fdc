#pragma once

#include <string>

// The desktop's while a window is open, else one of the process's own.
namespace engine::Clipboard {

std::string GetText();
void SetText(const std::string& text);

}  // namespace engine::Clipboard
