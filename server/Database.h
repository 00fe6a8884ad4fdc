#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/system/Files.h"

struct sqlite3;

namespace server {

// An SQLite file. Failures throw engine::Error.
class Database {
 public:
  using Value = std::variant<int64_t, std::string>;

  struct Row {
    std::vector<Value> values;

    int64_t Number(size_t column) const { return std::get<int64_t>(values.at(column)); }
    const std::string& Text(size_t column) const { return std::get<std::string>(values.at(column)); }
  };

  Database(const engine::Path& file, engine::Files::Durability durability);

  // Runs one statement. It is a literal, so that outside input can only arrive as a parameter.
  template <size_t Size>
  std::vector<Row> Run(const char (&sql)[Size], std::initializer_list<Value> parameters = {}) {
    return Execute(sql, parameters);
  }

 private:
  std::vector<Row> Execute(const char* sql, std::initializer_list<Value> parameters);
  void Expect(int status, int expected) const;

  engine::Path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace server
