#include <random>

#include "fuzz/Readers.h"
#include "support/GameTest.h"

namespace {

// The short form of the fuzzer's run: no guidance, but the values that most often break a reader.
std::string Damage(std::string bytes, std::mt19937& dice) {
  static const std::string Pieces[] = {"null",
                                       "-1",
                                       "2147483647",
                                       "-2147483648",
                                       "9223372036854775807",
                                       "1e39",
                                       "[]",
                                       "{}",
                                       "\"\"",
                                       "\"\\u0000\"",
                                       "\xFF",
                                       "\t",
                                       ""};
  const std::string& piece = Pieces[dice() % std::size(Pieces)];
  const size_t at = dice() % bytes.size();
  const size_t colon = bytes.find(':', at);
  if (colon == std::string::npos || dice() % 4 == 0) return bytes.replace(at, dice() % 8, piece);
  return bytes.replace(colon + 1, bytes.find_first_of(",}", colon) - colon - 1, piece);
}

using ReadersTest = GameTest;

TEST_F(ReadersTest, DamagedInputIsReadOrRefusedButNeverCrashes) {
  constexpr int InputsEach = 200;
  Prepare();
  fuzz::Prepare();
  std::mt19937 dice(1);
  for (const fuzz::Reader& reader : fuzz::Readers()) {
    const std::vector<std::string> seeds = reader.seeds();
    for (int i = 0; i < InputsEach; ++i) {
      const std::string input = Damage(seeds[i % seeds.size()], dice);
      ASSERT_NO_THROW(fuzz::Feed(reader, input)) << reader.name << ": " << input;
    }
  }
}

}  // namespace
