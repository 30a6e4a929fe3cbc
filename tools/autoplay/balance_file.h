// --tables FILE: the balance tables the title writes, from a tab-separated file a maker edits, so
// that a change is tried without building. One line per table: its store name (the key without
// the index: "SYS_GET_CHARA_POINT") and then its entries, index 00 first; every table once, with
// exactly its number of entries; '#' starts a comment line. The weights must pass the game's sum
// check. --print-tables writes the built-in tables in this shape.
#pragma once

#include <string>

#include "game/data/balance_tables.h"

namespace autoplay {

std::string balanceTablesTsv(const kelpo::BalanceTables& tables);
// False with the reason (naming the line) when `text` is not a whole, sound set of tables.
bool parseBalanceTables(const std::string& text, kelpo::BalanceTables& tables, std::string& error);
bool loadBalanceTables(const std::string& path, kelpo::BalanceTables& tables, std::string& error);

}  // namespace autoplay
