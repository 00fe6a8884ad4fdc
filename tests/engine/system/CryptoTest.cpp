/*
 * Compares AES, MD5 and Base64 results with fixed expected values, not only with each other, and
 * checks that bad input throws. The order of the AES calls matters: a failed call, or one with
 * another key, is followed by a good one that must give the first result again.
 */
#include "engine/SceneTest.h"
#include "engine/system/Crypto.h"

namespace engine {
namespace {

// The game and its server share this code, so a round trip alone would hide a departure from the standards.
TEST(Crypto, AgreesWithTheStandardsAndRefusesDamagedInput) {
  // Key and Iv are 16 characters each, the length of an AES block; the 17 characters of text are
  // padded to two blocks, 32 bytes.
  constexpr auto Key = "0123456789abcdef", Iv = "fedcba9876543210";
  const std::string cipher = Crypto::FromBase64("5+T5R5jqH3nVyecxRDqbRv/lwX08yQRJY9XDGJ3aecw=");
  EXPECT_EQ(Crypto::AesEncrypt("seventeen letters", Key, Iv), cipher);
  EXPECT_EQ(Crypto::AesDecrypt(cipher, Key, Iv), "seventeen letters");
  EXPECT_EQ(Crypto::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crypto::ToBase64("a"), "YQ==");

  // Without its first byte the cipher is 31 bytes, no whole number of blocks.
  EXPECT_THROW(Crypto::AesDecrypt(cipher.substr(1), Key, Iv), Error);
  EXPECT_THROW(Crypto::AesEncrypt("a", "short", Iv), Error);
  // Nothing of a failure or of another key lingers in the next call.
  EXPECT_EQ(Crypto::AesDecrypt(cipher, Key, Iv), "seventeen letters");
  EXPECT_NE(Crypto::AesEncrypt("seventeen letters", "fedcba9876543210", Iv), cipher);
  EXPECT_EQ(Crypto::AesEncrypt("seventeen letters", Key, Iv), cipher);
  EXPECT_THROW(Crypto::FromBase64("Y*=="), Error);
}

TEST(Crypto, Base64IsTheStandardsForEveryLengthAndByte) {
  const std::pair<const char*, const char*> standard[] = {{"", ""},
                                                          {"f", "Zg=="},
                                                          {"fo", "Zm8="},
                                                          {"foo", "Zm9v"},
                                                          {"foob", "Zm9vYg=="},
                                                          {"fooba", "Zm9vYmE="},
                                                          {"foobar", "Zm9vYmFy"}};
  for (const auto& [bytes, text] : standard) EXPECT_EQ(Crypto::ToBase64(bytes), text);
  std::string every;
  for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
  // Divided by 3 these lengths leave 2, 0 and 1, so each kind of padding occurs, and the longest
  // holds all 256 byte values.
  for (const size_t length : {254, 255, 256}) {
    EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64(every.substr(0, length))), every.substr(0, length));
  }
  // The length is given because the bytes end in a zero, which a plain C string would lose.
  EXPECT_EQ(Crypto::ToBase64(std::string("\xff\xfe\xfd\0", 4)), "//79AA==");
}

}  // namespace
}  // namespace engine
