#pragma once

#include "data/tables/ElementBase.h"

// Reads one table from its encrypted resource of tab-separated rows. Errors name the table and the row.
class TableBase {
 public:
  TableBase(std::string bundleName, std::string tableName)
      : bundleName(std::move(bundleName)), tableName(std::move(tableName)) {}
  virtual ~TableBase() = default;

  // From the folder of a table group, or from that of group 0 when the group lacks it.
  Task<> LoadTable(int group);
  Task<> Reload(std::string newBundleName, std::string newTableName, int group);
  void CreateTable(std::string_view encryptedText);
  void CreateFromPlainText(std::string text);

  std::string bundleName;
  std::string tableName;
  // Called once, after the next build.
  Signal<TableBase&> OnInit;
  // Of the resource that LoadTable last built it from; empty for a table built otherwise.
  const std::string& SourceDigest() const { return sourceDigest_; }

 protected:
  virtual void resetTable() = 0;
  virtual void parseRow(const std::vector<std::string>& cells) = 0;
  void WarnOfMissingKey(std::string_view key) const;

 private:
  std::string sourceDigest_;
};

// A row's address holds until the table is built again. The registry keeps its old tables, so for the game
// that is for ever.
template <class ElementType, class Key = int>
class Table : public TableBase {
 public:
  using Element = ElementType;
  using TableBase::TableBase;

  bool HaveElement(const Key& key) const { return ElementList.contains(key); }
  // Null, with a warning, when there is none.
  const Element* GetElement(const Key& key) const {
    const auto found = ElementList.find(key);
    if (found != ElementList.end()) return &Elements[found->second];
    WarnOfMissingKey(fmt::to_string(key));
    return nullptr;
  }
  // In row order.
  const std::vector<Element>& GetAllElement() const { return Elements; }

  // The rows that pass a test, in row order.
  template <class Test>
  std::vector<const Element*> Where(Test test) const {
    std::vector<const Element*> rows;
    for (const Element& row : Elements) {
      if (test(row)) rows.push_back(&row);
    }
    return rows;
  }

 private:
  void resetTable() override {
    Elements.clear();
    ElementList.clear();
  }

  void parseRow(const std::vector<std::string>& cells) override {
    Element row;
    size_t column = 0;
    json::ForEachMember<Element>([&](auto member) {
      if (column == cells.size()) throw Error("expected a cell for {}", member.name);
      ElementBase::Parse(cells[column++], row.*member.pointer);
    });
    Key key;
    ElementBase::Parse(cells.front(), key);
    // A later row of the same key takes the earlier one's place.
    const auto [place, isNew] = ElementList.emplace(std::move(key), Elements.size());
    if (isNew) Elements.emplace_back();
    Elements[place->second] = std::move(row);
  }

  std::vector<Element> Elements;
  std::unordered_map<Key, size_t> ElementList;
};
