#pragma once

#include <string>
#include <string_view>

// Bytes travel in strings. Bad input throws Error. Safe from any thread.
namespace engine::Crypto {

// CBC mode with PKCS7 padding; the key's length picks the variant.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string ToBase64(std::string_view bytes);
// Skips white space.
std::string FromBase64(std::string_view text);
std::string ToHex(std::string_view bytes);

// In lower-case hexadecimal.
std::string Md5(std::string_view bytes);

inline constexpr size_t Ed25519SignatureSize = 64;
bool VerifyEd25519(std::string_view message, std::string_view signature, std::string_view publicKey);

std::string SecureRandomBytes(size_t count);

}  // namespace engine::Crypto
