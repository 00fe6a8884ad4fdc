/*
 * Gives the rules a checked, typed view of the content. A Content owns the source texts and the
 * tables parsed from them; Open finds a table by its class, checks the layout of its text and
 * returns a Sheet over its rows. A Sheet selects rows with Where, Having and GroupedBy and judges
 * them with the Expect methods, which throw at the first broken rule. Sheets and the row pointers
 * they hand out refer to rows inside the Content, which must outlive them.
 */
#pragma once

#include <map>

#include "data/tables/TableBase.h"

namespace pack {

// Texts by their path from the content folder, such as "tables/Level.tsv".
using Sources = std::map<std::string, std::string>;

Sources ReadSources(const Path& contentFolder);
std::string TableFile(std::string_view tableName);
std::string MapFile(std::string_view tableName);

// The rows of one table, for the rules to judge. A broken rule throws Error, naming the file and the line.
template <class Row>
class Sheet {
 public:
  using Rows = std::vector<const Row*>;

  // The rows are kept by reference, not copied, so a temporary vector must not be passed here.
  Sheet(std::string file, const std::vector<Row>& rows) : file_(std::move(file)), rows_(rows) {}

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  int Size() const { return static_cast<int>(rows_.size()); }

  template <class Test>
  Rows Where(Test test) const {
    // Matches keep the order of the file and may be none, so callers check for that before they
    // use front() or back().
    Rows found;
    for (const Row& row : rows_) {
      if (test(row)) found.push_back(&row);
    }
    return found;
  }
  template <class Value>
  Rows Having(Value Row::* column, const std::type_identity_t<Value>& value) const {
    // type_identity_t keeps the value out of type deduction: the column alone sets Value, so a
    // string literal can be compared with a std::string column.
    return Where([&](const Row& row) { return row.*column == value; });
  }
  std::map<int, Rows> GroupedBy(int Row::* column) const {
    // A group arises only with its first row, so none is empty; keys come out in rising order, and
    // rows within a group in file order.
    std::map<int, Rows> groups;
    for (const Row& row : rows_) groups[row.*column].push_back(&row);
    return groups;
  }

  void Expect(bool holds, std::string_view expectation) const {
    if (!holds) throw Error("{}: expected {}", file_, expectation);
  }
  void Expect(const Row& row, bool holds, std::string_view expectation) const {
    if (!holds) throw Error("{}:{}: expected {}", file_, &row - rows_.data() + FirstRowLine, expectation);
  }
  void ExpectIdsFromOne() const {
    Expect(Size() > 0, "at least one row");
    int id = 0;
    // Ids 1, 2, 4 fail at the third row, where 3 is due.
    for (const Row& row : rows_) Expect(row, row.Id == ++id, "ids from 1 without gaps");
  }
  template <class Value>
  void ExpectRising(const Rows& rows, Value Row::* column, std::string_view columnName) const {
    // Neighbours are compared strictly, so equal values fail, while a list of one row or none
    // passes.
    for (size_t i = 1; i < rows.size(); ++i) {
      Expect(*rows[i], rows[i]->*column > rows[i - 1]->*column, fmt::format("a rising {}", columnName));
    }
  }

 private:
  static constexpr int FirstRowLine = 2;

  std::string file_;
  const std::vector<Row>& rows_;
};

// The sources, parsed by the game's own table reader.
class Content {
 public:
  explicit Content(Sources sources);

  const std::vector<std::unique_ptr<TableBase>>& Tables() const { return tables_; }
  const std::string& Text(const std::string& file) const;
  std::vector<std::string> Lines(const std::string& file) const;

  template <class TableType>
  Sheet<typename TableType::Element> Open() const {
    // Find has matched the exact class, which is what makes this downcast valid.
    const auto& table = static_cast<const TableType&>(Find(typeid(TableType)));
    std::vector<std::string> columns;
    // The expected header comes from the element's own members in their order, so a new member
    // needs a new column in the file.
    json::ForEachMember<typename TableType::Element>([&](auto member) { columns.push_back(member.name); });
    CheckLayout(TableFile(table.tableName), columns);
    return {TableFile(table.tableName), table.GetAllElement()};
  }

 private:
  const TableBase& Find(const std::type_info& type) const;
  void CheckLayout(const std::string& file, const std::vector<std::string>& columns) const;

  Sources sources_;
  std::vector<std::unique_ptr<TableBase>> tables_;
};

}  // namespace pack
