/*
 * Runs SQL on one SQLite connection that it owns. Execute prepares a statement, binds the
 * parameters, steps through the rows and copies them out, while Expect turns an unexpected status
 * into an Error with the file's name and SQLite's message.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include "engine/base/Error.h"

namespace server {
namespace {

// Two games on one machine start a server each, and those share the file.
constexpr int BusyTimeoutMilliseconds = 3000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
  const auto& text = std::get<std::string>(value);
  // SQLITE_STATIC makes SQLite keep the pointer and not a copy, so the parameters must live until
  // the last step, as they do within Execute.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
  // Whatever is not text is read as an integer, so NULL comes back as 0.
  if (sqlite3_column_type(statement, column) != SQLITE_TEXT) return sqlite3_column_int64(statement, column);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return std::string(text, sqlite3_column_bytes(statement, column));
}

}  // namespace

Database::Database(const engine::Path& file, engine::Files::Durability durability)
    : file_(file), connection_(nullptr, &sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(file.c_str(), &connection);
  // sqlite3_open can hand out a connection even when it fails. Owning it before the check gets it
  // closed, and Expect takes its message from it.
  connection_.reset(connection);
  Expect(status, SQLITE_OK);
  sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
  // SQLite then no longer waits for the disk, which is faster but can cost data in a power cut.
  if (durability == engine::Files::Durability::Cached) Run("PRAGMA synchronous = OFF");
}

std::vector<Database::Row> Database::Execute(const char* sql, std::initializer_list<Value> parameters) {
  sqlite3_stmt* statement = nullptr;
  Expect(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr), SQLITE_OK);
  // Finalizes the statement also when a check below throws.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);

  int index = 0;
  // SQLite numbers parameters from 1, hence the increment before use.
  for (const Value& parameter : parameters) Expect(Bind(statement, ++index, parameter), SQLITE_OK);

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.values.push_back(ReadColumn(statement, column));
    }
  }
  // The loop ends on any status but a row, and only SQLITE_DONE means that the statement finished.
  // A lock held beyond the busy timeout throws here.
  Expect(status, SQLITE_DONE);
  return rows;
}

void Database::Expect(int status, int expected) const {
  // The message belongs to the connection's latest call, so check a status before making another.
  if (status != expected) throw engine::Error("{}: {}", file_.string(), sqlite3_errmsg(connection_.get()));
}

}  // namespace server
