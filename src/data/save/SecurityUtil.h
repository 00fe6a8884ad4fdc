#pragma once

#include <string>
#include <string_view>

// The one cipher of saves, tables and server bodies: AES-CBC with the setting "Keys.IV", in Base64.
// Bad input throws Error.
namespace SecurityUtil {

std::string Encrypt(std::string_view content, std::string_view keyString);
// Answers valid UTF-8, with no byte-order mark.
std::string Decrypt(std::string_view crypted, std::string_view keyString);
// In lower-case hexadecimal.
std::string CalcMD5(std::string_view text);

}  // namespace SecurityUtil
