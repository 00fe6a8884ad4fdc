#pragma once

#include "core/Prelude.h"

class TableBase;

namespace AssetType {
inline constexpr char GAME_TABLE[] = "Table";
}

// The registry of the tables.
namespace GameTable {

// Loads every table, one after another; the first failure ends it.
Task<> Init(std::string configBundleName);
Task<> ForceInit(std::string publicPath);
bool IsInit();

// Throws for a table that has not been loaded.
const TableBase& GetTable(const std::type_info& type);

template <class T>
const T& GetTable() {
  return static_cast<const T&>(GetTable(typeid(T)));
}

}  // namespace GameTable

using GameTable::GetTable;
