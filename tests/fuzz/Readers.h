#pragma once

#include <random>

#include "core/Prelude.h"

// The readers of bytes that come from outside. Each may refuse its input with Error; anything else that goes
// wrong is a finding. They need a Driver, but no running game.
namespace fuzz {

struct Reader {
  std::string_view name;
  void (*read)(std::string_view bytes);
  // Sound inputs to start from, made from the game's own content.
  std::vector<std::string> (*seeds)();
  // Runs the game, and so takes a good part of a second for each input.
  bool isSlow = false;
};

std::span<const Reader> Readers();
// Loads what the readers and their seeds need.
void Prepare();
// The names and texts that its seeds hold, for libFuzzer's dictionary.
std::vector<std::string> Words(const Reader& reader);
// Puts a value that often breaks a reader in place of a member's, or of a few bytes.
std::string Damage(std::string bytes, std::mt19937& dice);
// Throws for a finding.
void Feed(const Reader& reader, std::string_view bytes);

}  // namespace fuzz
