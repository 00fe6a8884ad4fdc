/*
 * Encrypts text into Base64 and reverses it, turning the decrypted bytes into UTF-8 whatever mark
 * they carry. Decrypting undoes the Base64, then the AES, then looks at the first bytes: a UTF-16
 * mark picks the byte order, and anything else is read as UTF-8. Both directions must find the
 * same IV setting and key.
 */
#include "data/save/SecurityUtil.h"

#include "core/Prelude.h"

namespace SecurityUtil {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleMark = "\xFF\xFE";
constexpr std::string_view Utf16BigMark = "\xFE\xFF";
constexpr char32_t ReplacementCharacter = 0xFFFD;

std::string ivString() { return Settings::Text("Keys.IV"); }

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

std::u32string DecodeUtf16(std::string_view bytes, bool isBigEndian) {
  std::u32string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t first = static_cast<uint8_t>(bytes[i]), second = static_cast<uint8_t>(bytes[i + 1]);
    const char32_t unit = isBigEndian ? first << 8 | second : second << 8 | first;
    if (IsLowSurrogate(unit) && !text.empty() && IsHighSurrogate(text.back())) {
      // The earlier unit is replaced by the joined character: 0xD83D then 0xDE00 gives 0x10000 +
      // (0xF400 | 0x200) = 0x1F600.
      text.back() = 0x10000 + ((text.back() & 0x3FF) << 10 | (unit & 0x3FF));
    } else {
      text += unit;
    }
  }
  // Must follow the pairing, so that only surrogates without a partner are replaced; joined
  // characters lie above this range.
  std::ranges::replace_if(
      text, [](char32_t c) { return IsHighSurrogate(c) || IsLowSurrogate(c); }, ReplacementCharacter);
  // An odd last byte is half a unit, which the loop skips.
  if (bytes.size() % 2 != 0) text += ReplacementCharacter;
  return text;
}

std::u32string DecodeText(std::string_view bytes) {
  if (bytes.starts_with(Utf16LittleMark) || bytes.starts_with(Utf16BigMark)) {
    return DecodeUtf16(bytes.substr(Utf16BigMark.size()), bytes.starts_with(Utf16BigMark));
  }
  return Strings::DecodeUtf8(bytes.starts_with(Utf8Mark) ? bytes.substr(Utf8Mark.size()) : bytes);
}

}  // namespace

std::string Encrypt(std::string_view content, std::string_view keyString) {
  return Crypto::ToBase64(Crypto::AesEncrypt(content, keyString, ivString()));
}

std::string Decrypt(std::string_view crypted, std::string_view keyString) {
  return Strings::EncodeUtf8(
      DecodeText(Crypto::AesDecrypt(Crypto::FromBase64(crypted), keyString, ivString())));
}

std::string CalcMD5(std::string_view text) { return Crypto::Md5(text); }

}  // namespace SecurityUtil
