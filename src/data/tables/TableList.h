#pragma once

#include "data/tables/TableBase.h"

// One empty table of each kind, in load order.
std::vector<std::unique_ptr<TableBase>> CreateAllTables(const std::string& bundleName);
