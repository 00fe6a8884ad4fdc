#include "services/hotfix/LoadFixPatch.h"

#include "core/AppConfig.h"
#include "core/Util.h"
#include "data/net/ZanDownloadManager.h"
#include "platform/IPatchMachine.h"

namespace LoadFixPatch {
namespace {

constexpr char DigestFile[] = "md5.txt";
constexpr char PatchFile[] = "Game.patch.bytes";

Path LocalFolder() { return Files::DataFolder() / "Fix" / std::to_string(AppConfig::Version); }

std::string RemoteFolder() {
  return fmt::format("{}glimmora/Fix/{}/{}{}", AppConfig::DownloadHost(), AppConfig::Version,
                     AppConfig::IsDebug() ? "Debug/" : "Release/",
                     Util::GetIapProvider() == IapProvider::Apple ? "IOS/" : "ANDROID/");
}

void LoggingErrors(void (*step)()) {
  try {
    step();
  } catch (const Error& error) {
    Log::Error("LoadFixPatch: {}", error.what());
  }
}

void Download(const char* file, void (*then)()) {
  ZanDownloadManager::Instance().AddTask(RemoteFolder() + file, LocalFolder(),
                                         [then](const std::string&) { LoggingErrors(then); });
}

// Read once, so that the bytes verified are the bytes handed on.
std::optional<std::string> ReadAuthenticPatch() {
  if (!Files::Exists(LocalFolder() / PatchFile)) return std::nullopt;
  const std::string file = Files::Read(LocalFolder() / PatchFile);
  const std::string key = Crypto::FromBase64(Settings::Text("Keys.PatchPublic"));
  const size_t size = file.size() - std::min(file.size(), Crypto::Ed25519SignatureSize);
  const std::string patch = file.substr(0, size);
  if (!key.empty() && Crypto::VerifyEd25519(patch, file.substr(size), key)) return patch;
  Log::Error("LoadFixPatch: the patch's signature does not verify");
  return std::nullopt;
}

void DropForgedPatch() {
  if (!ReadAuthenticPatch()) Files::Remove(LocalFolder() / PatchFile);
}

void CheckDigest() {
  if (!Files::Exists(LocalFolder() / DigestFile)) return;
  const std::string digest = Files::Read(LocalFolder() / DigestFile);
  if (digest.empty() || digest == ZanUtils::GetMD5HashFromFile(LocalFolder() / PatchFile)) return;
  Files::Remove(LocalFolder() / PatchFile);
  Download(PatchFile, DropForgedPatch);
}

}  // namespace

void LoadFixFile() {
  LoggingErrors([] {
    if (const auto patch = ReadAuthenticPatch()) platform::Get<platform::IPatchMachine>().Load(*patch);
  });
}

void DownLoadFixFile() {
  LoggingErrors([] {
    Files::Remove(LocalFolder() / DigestFile);
    Download(DigestFile, CheckDigest);
  });
}

}  // namespace LoadFixPatch
