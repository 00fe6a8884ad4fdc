/*
 * Checks that a patch is stored and handed over only if its Ed25519 signature fits the public key
 * the game was started with. Publisher holds a key pair and signs, SetUp gives its public half to
 * the game, and PublishAndFetch puts a file on the local server and has the game download it.
 * Handing over is a separate step, LoadFixFile.
 */
#include <openssl/evp.h>

#include "services/hotfix/LoadFixPatch.h"
#include "support/GameTest.h"

namespace {

// A key pair that lives for one test.
class Publisher {
 public:
  std::string PublicKey() const {
    std::string bytes(32, '\0');
    // The call reads the buffer's size from here and writes back the key's length, 32 bytes for
    // Ed25519.
    size_t size = bytes.size();
    EVP_PKEY_get_raw_public_key(key_.get(), Bytes(bytes), &size);
    return Crypto::ToBase64(bytes);
  }

  std::string Signed(std::string patch) const {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(Crypto::Ed25519SignatureSize, '\0');
    size_t size = signature.size();
    // No digest is named because Ed25519 does its own hashing, and OpenSSL refuses one here.
    EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get());
    EVP_DigestSign(context.get(), Bytes(signature), &size, Bytes(patch), patch.size());
    // The signature is the file's last 64 bytes, so "mend" becomes a file of 68.
    return patch + signature;
  }

 private:
  static unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                           EVP_PKEY_free};
};

class HotFixTest : public GameTest {
 protected:
  void SetUp() override {
    Start({.players = {"regular"}, .game = {.assignments = {"Keys.PatchPublic=" + publisher_.PublicKey()}}});
    Wait(1);
  }

  void PublishAndFetch(const std::string& file) {
    const Path folder = Files::DataFolder() / "server/download/glimmora/Fix/111/Release/ANDROID";
    Files::Write(folder / "Game.patch.bytes", file);
    // The digest fits whatever is published, forged files too, so only the signature can give them
    // away.
    Files::Write(folder / "md5.txt", Crypto::Md5(file));
    LoadFixPatch::DownLoadFixFile();
    Wait(1);
  }

  static Path Stored() { return Files::DataFolder() / "Fix/111/Game.patch.bytes"; }

  const Publisher publisher_;
};

TEST_F(HotFixTest, ASignedPatchIsFetchedOnceAndHandedOverAtTheNextStart) {
  PublishAndFetch(publisher_.Signed("mend"));
  // The same file again must cost no second download, hence the single request expected below.
  PublishAndFetch(publisher_.Signed("mend"));
  Do("expect requests download/glimmora/Fix/111/Release/ANDROID/Game.patch.bytes 1");
  Do("expect no journal patches load");
  LoadFixPatch::LoadFixFile();
  // The journal shows the digest of the bare patch, without its signature.
  Do("expect journal patches load " + Crypto::Md5("mend"));
}

TEST_F(HotFixTest, AForgedPatchIsNeverHandedOver) {
  std::string tampered = publisher_.Signed("mend");
  tampered[0] = 'b';
  // A changed first byte under a genuine signature, a good signature by a different key, and a
  // file shorter than a signature.
  for (const std::string& file : {tampered, Publisher().Signed("mend"), std::string("short")}) {
    PublishAndFetch(file);
    EXPECT_FALSE(Files::Exists(Stored()));
    // Puts the file where a finished download would lie, so LoadFixFile has to check the signature
    // itself.
    Files::Write(Stored(), file);
    LoadFixPatch::LoadFixFile();
  }
  Do("expect no journal patches load");
}

}  // namespace
