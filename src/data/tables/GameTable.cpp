#include "data/tables/GameTable.h"

#include <typeindex>

#include "core/GameConfig.h"
#include "data/tables/TableList.h"

namespace GameTable {
namespace {

// Every table ever loaded, since rules and screens hold on to rows across the restart in place.
std::vector<std::unique_ptr<TableBase>> tableList;
std::unordered_map<std::type_index, const TableBase*> tableDic;
bool isInit = false;

// Each restart in place loads the tables again. One built from the same bytes as a table kept before is that
// table, so the registry grows only when a table has changed.
const TableBase& Keep(std::unique_ptr<TableBase> table) {
  const TableBase& loaded = *table;
  const auto same = std::ranges::find_if(tableList, [&](const std::unique_ptr<TableBase>& kept) {
    const TableBase& old = *kept;
    return typeid(old) == typeid(loaded) && old.tableName == loaded.tableName &&
           old.SourceDigest() == loaded.SourceDigest();
  });
  return same != tableList.end() ? **same : *tableList.emplace_back(std::move(table));
}

Task<> initAllTables(std::string bundleName) {
  tableDic.clear();
  for (std::unique_ptr<TableBase>& table : CreateAllTables(bundleName)) {
    co_await table->LoadTable(GameConfig::TableGroup());
    const TableBase& kept = Keep(std::move(table));
    tableDic[typeid(kept)] = &kept;
  }
}

}  // namespace

Task<> Init(std::string configBundleName) {
  if (isInit) co_return;
  co_await initAllTables(configBundleName);
  isInit = true;
}

Task<> ForceInit(std::string publicPath) {
  isInit = false;
  return Init(std::move(publicPath));
}

bool IsInit() { return isInit; }

const TableBase& GetTable(const std::type_info& type) {
  const auto found = tableDic.find(type);
  if (found == tableDic.end()) throw Error("{} has not been loaded", TypeName(type));
  return *found->second;
}

}  // namespace GameTable
