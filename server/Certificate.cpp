/*
 * Makes a private key and a self-signed certificate for the loopback address and writes both as
 * PEM files. In returns the pair that is there or builds a new one. The helpers turn a failed
 * OpenSSL call into an Error, and owning pointers free what was made until then.
 */
#include "server/Certificate.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/base/Error.h"
#include "engine/system/Crypto.h"

namespace server {
namespace {

using namespace engine;

constexpr long SecondsPerDay = 24 * 60 * 60;
constexpr long DaysValid = 20 * 365;

void Check(bool succeeded) {
  if (!succeeded) throw Error("cannot make the server's certificate");
}

template <class T>
auto Own(T* object, void (*release)(T*)) {
  // OpenSSL reports a failed creation as null, so this throws before there is anything to own.
  Check(object != nullptr);
  return std::unique_ptr<T, void (*)(T*)>(object, release);
}

void AddExtension(X509* certificate, int id, const char* value) {
  const auto extension = Own(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
  // X509_add_ext stores a copy, so the extension made here still has to be freed; -1 appends it.
  Check(X509_add_ext(certificate, extension.get(), -1));
}

void NameItself(X509* certificate) {
  // Each has a name of its own: a client looks up the certificate that it trusts by that name.
  const std::string text = "Quillmere local server " + Crypto::ToHex(Crypto::SecureRandomBytes(8));
  // Points into the certificate, so the entry added below changes the certificate itself. Using
  // the same name as the issuer is what a self-signed certificate needs.
  X509_NAME* name = X509_get_subject_name(certificate);
  Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(text.c_str()), -1, -1, 0));
  Check(X509_set_issuer_name(certificate, name));
}

auto SelfSigned(EVP_PKEY* key) {
  auto owner = Own(X509_new(), X509_free);
  X509* certificate = owner.get();
  Check(X509_set_version(certificate, X509_VERSION_3));
  // The serial number can be the same each time, because the issuer's name differs.
  Check(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));
  // Counted in seconds from now: 7,300 days * 86,400 = 630,720,000 in either direction, so a clock
  // that is years off still falls within.
  Check(X509_gmtime_adj(X509_getm_notBefore(certificate), -DaysValid * SecondsPerDay));
  Check(X509_gmtime_adj(X509_getm_notAfter(certificate), DaysValid * SecondsPerDay));
  Check(X509_set_pubkey(certificate, key));
  NameItself(certificate);
  // Clients compare the host they connect to with this list, so the address and the name each need
  // an entry.
  AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  // Trusting it must not let its key vouch for any other host.
  AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
  // The signature covers the fields set above, so it must come last.
  Check(X509_sign(certificate, key, EVP_sha256()));
  return owner;
}

template <class Print>
void WritePem(const Path& file, Print print) {
  const auto buffer = Own(BIO_new(BIO_s_mem()), BIO_free_all);
  Check(print(buffer.get()));
  char* bytes = nullptr;
  const size_t size = BIO_get_mem_data(buffer.get(), &bytes);
  // The bytes belong to the buffer and must be written before it is freed.
  Files::Write(file, {bytes, size});
}

}  // namespace

Certificate Certificate::In(const Path& folder) {
  const Certificate files{folder / "certificate.pem", folder / "key.pem"};
  // Key and certificate must match, so when either file is missing both are made anew.
  if (Files::Exists(files.file) && Files::Exists(files.keyFile)) return files;

  const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const auto certificate = SelfSigned(key.get());
  WritePem(files.keyFile, [&](BIO* out) {
    return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  using std::filesystem::perms;
  std::filesystem::permissions(files.keyFile, perms::owner_read | perms::owner_write);
  WritePem(files.file, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
  return files;
}

}  // namespace server
