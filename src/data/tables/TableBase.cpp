/*
 * Builds a table in three steps: LoadTable reads the resource, CreateTable decrypts it, and
 * CreateFromPlainText cuts it into lines and cells, which the Table subclass turns into rows
 * through parseRow. A caller that already has the text can enter at the second or third step.
 */
#include "data/tables/TableBase.h"

#include "core/AppConfig.h"
#include "data/save/SecurityUtil.h"

Task<> TableBase::LoadTable(int group) {
  const auto pathIn = [this](int folder) {
    return fmt::format("{}/{}/{}.txt", bundleName, folder, tableName);
  };
  const std::string text =
      co_await Resources::ReadAsync(pathIn(Resources::Exists(pathIn(group)) ? group : 0));
  CreateTable(text);
  // Taken from the text as read, still encrypted, and only after a successful build. Listeners of
  // OnInit run before this line, so they do not see the new digest yet.
  sourceDigest_ = Crypto::Md5(text);
}

Task<> TableBase::Reload(std::string newBundleName, std::string newTableName, int group) {
  // LoadTable makes its path from these two names, so they must change first.
  bundleName = std::move(newBundleName);
  tableName = std::move(newTableName);
  return LoadTable(group);
}

void TableBase::CreateTable(std::string_view encryptedText) {
  std::string text;
  try {
    text = SecurityUtil::Decrypt(encryptedText, AppConfig::Keys::Table());
  } catch (const Error& error) {
    throw Error("table {}: {}", tableName, error.what());
  }
  CreateFromPlainText(std::move(text));
}

void TableBase::CreateFromPlainText(std::string text) {
  text = Strings::Replace(std::move(text), "\r\n", "\n");
  // Whatever it is: an exported table ends with one line break.
  if (!text.empty()) text.pop_back();

  // The old rows go before the new ones are read, so a bad row leaves the table with just the rows
  // above it and OnInit uncalled.
  resetTable();
  const std::vector<std::string> lines = Strings::Split(text, '\n');
  for (size_t line = 1; line < lines.size(); ++line) {
    try {
      parseRow(Strings::Split(lines[line], '\t'));
    } catch (const Error& error) {
      throw Error("table {}, line {}: {}", tableName, line + 1, error.what());
    }
  }

  OnInit.Invoke(*this);
  OnInit.RemoveAllListeners();
}

void TableBase::WarnOfMissingKey(std::string_view key) const {
  Log::Warning("{}表格中找不到主key为 {} 的Element", tableName, key);
}
