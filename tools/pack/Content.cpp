/*
 * Loads the content folder into memory as texts and parses them into the game's tables.
 * ReadSources keys each text by its relative path, the constructor feeds every table from its own
 * file, and Find picks a parsed table by its class. Text is the gate for lookups: it throws for an
 * absent file or one without a final line break, and Lines and CheckLayout build on that promise.
 */
#include "pack/Content.h"

#include <set>

#include "data/tables/TableList.h"

namespace pack {

Sources ReadSources(const Path& contentFolder) {
  Sources sources{{"pictures.tsv", Files::Read(contentFolder / "pictures.tsv")}};
  for (const char* folder : {"tables", "levels"}) {
    for (const Path& file : std::filesystem::directory_iterator(contentFolder / folder)) {
      // Windows line breaks are reduced to "\n", or the last cell of every row would end in "\r"
      // and differ from the expected text.
      sources[folder / file.filename()] = Strings::Replace(Files::Read(file), "\r\n", "\n");
    }
  }
  return sources;
}

std::string TableFile(std::string_view tableName) { return fmt::format("tables/{}.tsv", tableName); }
std::string MapFile(std::string_view tableName) { return fmt::format("levels/{}.jsonl", tableName); }

Content::Content(Sources sources) : sources_(std::move(sources)), tables_(CreateAllTables("")) {
  for (const std::unique_ptr<TableBase>& table : tables_) {
    table->CreateFromPlainText(Text(TableFile(table->tableName)));
  }
}

const std::string& Content::Text(const std::string& file) const {
  const auto found = sources_.find(file);
  if (found == sources_.end()) throw Error("{}: the file is missing", file);
  // The game drops a table's last character, whatever it is.
  if (!found->second.ends_with('\n')) throw Error("{}: expected a line break at the end", file);
  return found->second;
}

std::vector<std::string> Content::Lines(const std::string& file) const {
  std::vector<std::string> lines = Strings::Split(Text(file), '\n');
  // Text has made sure of the final line break, so the split ends in an empty piece: "a\nb\n"
  // gives "a", "b" and "", and the last one goes.
  lines.pop_back();
  return lines;
}

const TableBase& Content::Find(const std::type_info& type) const {
  for (const std::unique_ptr<TableBase>& owner : tables_) {
    const TableBase& table = *owner;
    // typeid on the reference yields the table's dynamic class, which must match exactly; a base
    // class finds nothing.
    if (typeid(table) == type) return table;
  }
  throw Error("{} is not one of the game's tables", TypeName(type));
}

// The game reads by position and lets a repeated key win, so it would notice none of these slips.
void Content::CheckLayout(const std::string& file, const std::vector<std::string>& columns) const {
  // There is at least one line, if only an empty one, so front() holds the header.
  const std::vector<std::string> lines = Lines(file);
  if (Strings::Split(lines.front(), '\t') != columns) {
    throw Error("{}:1: expected the columns {}", file, Strings::Join(columns, ", "));
  }
  std::set<std::string> keys;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> cells = Strings::Split(lines[i], '\t');
    if (cells.size() != columns.size()) throw Error("{}:{}: expected {} cells", file, i + 1, columns.size());
    if (!keys.insert(cells.front()).second) throw Error("{}:{}: expected a key of its own", file, i + 1);
  }
}

}  // namespace pack
