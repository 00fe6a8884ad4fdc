/*
 * Wraps OpenSSL's ciphers, digests, signatures and random source, with Base64 and hexadecimal
 * beside them. Encryption and decryption share one path: Aes checks the IV, takes the lock, has
 * ContextFor prepare a kept context, and runs the data through it. The lock is held until the
 * output is finished, as the contexts are shared between threads. Most failures throw Error, but a
 * signature that does not verify is answered with false.
 */
#include "engine/system/Crypto.h"

#include <array>
#include <cstring>
#include <memory>
#include <mutex>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/Error.h"

namespace engine::Crypto {
namespace {

constexpr size_t BlockSize = 16;

// The deleter is the OpenSSL function named in the template argument. A null object is fine, as
// unique_ptr then calls nothing.
template <auto Free, class T>
auto Owned(T* object) {
  return std::unique_ptr<T, decltype(Free)>(object, Free);
}

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw Error("expected a key of 16, 24 or 32 characters, but it has {}", key.size());
  }
}

// Setting a context up costs more than encrypting a record, so the last one of each way is kept; with the
// same key, only the IV and the state are set again. Never destroyed: saves are still encrypted as the
// process ends.
struct Kept {
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{nullptr, EVP_CIPHER_CTX_free};
  std::string key;
};
std::mutex keptMutex;
auto& kept = *new std::array<Kept, 2>;

// The caller must hold keptMutex for as long as it uses the result. Slot 0 decrypts and slot 1
// encrypts. With a matching key, the null cipher and key tell OpenSSL to keep those it has; a new
// key, or a failure there, leads to a full setup.
EVP_CIPHER_CTX* ContextFor(bool encrypt, std::string_view key, std::string_view iv) {
  Kept& mine = kept[encrypt];
  if (mine.context && mine.key == key &&
      EVP_CipherInit_ex(mine.context.get(), nullptr, nullptr, nullptr, In(iv), encrypt)) {
    return mine.context.get();
  }
  mine.context.reset();
  const EVP_CIPHER* cipher = CipherFor(key);
  mine.context.reset(EVP_CIPHER_CTX_new());
  if (!mine.context || !EVP_CipherInit_ex(mine.context.get(), cipher, nullptr, In(key), In(iv), encrypt)) {
    mine.context.reset();
    throw Error("the cipher cannot be set up");
  }
  // Recorded only after a successful setup. Until then the context is null, so an older key left
  // here cannot match.
  mine.key = key;
  return mine.context.get();
}

std::string Aes(bool encrypt, std::string_view input, std::string_view key, std::string_view iv) {
  if (iv.size() != BlockSize) throw Error("expected an IV of 16 characters, but it has {}", iv.size());
  const std::lock_guard lock(keptMutex);
  EVP_CIPHER_CTX* context = ContextFor(encrypt, key, iv);
  // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes encrypt to 16, and 16 to 32.
  std::string output(input.size() + BlockSize, '\0');
  int body = 0, tail = 0;
  if (!EVP_CipherUpdate(context, Out(output), &body, In(input), Length(input)) ||
      !EVP_CipherFinal_ex(context, Out(output) + body, &tail)) {
    // The context may stay in its slot, half used: the next call sets the IV and starts its state
    // afresh.
    throw Error("the padding is invalid: a wrong key or damaged data");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Aes(true, plain, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Aes(false, cipher, key, iv);
}

// Twelve bits at a time, two digits for each: every record's save passes through here, and this takes a
// third of the library's time.
std::string ToBase64(std::string_view bytes) {
  // Built once, on the first call. Entry 77 is 1 * 64 + 13, so it holds the digits 1 and 13, "BN".
  static const auto pairs = [] {
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::array<std::array<char, 2>, 4096> all{};
    for (size_t i = 0; i < all.size(); ++i) all[i] = {Digits[i >> 6], Digits[i & 63]};
    return all;
  }();
  // Four characters for every three bytes begun, so 4 bytes give 8. Filling with '=' first means
  // that the tail below writes only its digits.
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  const unsigned char* in = In(bytes);
  char* out = text.data();
  size_t left = bytes.size();
  for (; left >= 3; left -= 3, in += 3, out += 4) {
    const unsigned group = unsigned{in[0]} << 16 | unsigned{in[1]} << 8 | in[2];
    std::memcpy(out, pairs[group >> 12].data(), 2);
    std::memcpy(out + 2, pairs[group & 0xfff].data(), 2);
  }
  // One byte left gives two digits and two '='; two bytes give three digits and one '='.
  if (left > 0) {
    const unsigned group = unsigned{in[0]} << 16 | (left == 2 ? unsigned{in[1]} << 8 : 0);
    std::memcpy(out, pairs[group >> 12].data(), 2);
    if (left == 2) out[2] = pairs[group & 0xfff][0];
  }
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // For text of nothing but '=', npos + 1 wraps to 0 and the whole length counts as padding.
  const size_t padding = compact.size() - (compact.find_last_not_of('=') + 1);
  std::string bytes(compact.size() / 4 * 3, '\0');
  // EVP_DecodeBlock reads '=' as zero bits, so one before the end must be refused here. It also
  // counts padding as output: "TQ==" decodes to three bytes, of which the resize below keeps one.
  if (compact.size() % 4 != 0 || padding > 2 || compact.find('=') < compact.size() - padding ||
      EVP_DecodeBlock(Out(bytes), In(compact), Length(compact)) != Length(bytes)) {
    throw Error("the text is not valid Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string Md5(std::string_view bytes) {
  std::string digest(16, '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr)) {
    throw Error("MD5 is not available");
  }
  return ToHex(digest);
}

// A public key of the wrong length gives a null key, and so false rather than an Error. Ed25519
// takes the message whole, in one call and with no digest named.
bool VerifyEd25519(std::string_view message, std::string_view signature, std::string_view publicKey) {
  const auto key = Owned<EVP_PKEY_free>(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, In(publicKey), publicKey.size()));
  const auto context = Owned<EVP_MD_CTX_free>(EVP_MD_CTX_new());
  return key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), In(signature), signature.size(), In(message), message.size()) == 1;
}

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  // Without this check a failure could pass the zero-filled buffer off as random.
  if (RAND_bytes(Out(bytes), Length(bytes)) != 1) throw Error("the random source failed");
  return bytes;
}

}  // namespace engine::Crypto
