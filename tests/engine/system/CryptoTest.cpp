#include "engine/SceneTest.h"
#include "engine/system/Crypto.h"

namespace engine {
namespace {

// The game and its server share this code, so a round trip alone would hide a departure from the standards.
TEST(Crypto, AgreesWithTheStandardsAndRefusesDamagedInput) {
  constexpr auto Key = "0123456789abcdef", Iv = "fedcba9876543210";
  const std::string cipher = Crypto::FromBase64("5+T5R5jqH3nVyecxRDqbRv/lwX08yQRJY9XDGJ3aecw=");
  EXPECT_EQ(Crypto::AesEncrypt("seventeen letters", Key, Iv), cipher);
  EXPECT_EQ(Crypto::AesDecrypt(cipher, Key, Iv), "seventeen letters");
  EXPECT_EQ(Crypto::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crypto::ToBase64("a"), "YQ==");

  EXPECT_THROW(Crypto::AesDecrypt(cipher.substr(1), Key, Iv), Error);
  EXPECT_THROW(Crypto::AesEncrypt("a", "short", Iv), Error);
  EXPECT_THROW(Crypto::FromBase64("Y*=="), Error);
}

}  // namespace
}  // namespace engine
