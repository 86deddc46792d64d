// korindel-tables --list: the game's tunes and pictures, one a line, with
// their kind (picture or tune).
// korindel-tables NAME: the BASIC program that draws or plays it.
// korindel-tables --result NAME: what the virtual PC makes of it.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/tables/game_tables.h"

namespace {

int Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

int Unknown(std::string_view name) {
  std::fprintf(stderr, "korindel-tables: no table is called %.*s\n", static_cast<int>(name.size()),
               name.data());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using korindel::tables::GameTable;
  if (argc == 2 && std::string_view(argv[1]) == "--list") {
    std::string list;
    for (const GameTable& table : korindel::tables::GameTables()) {
      list += std::string(table.name) +
              (table.kind == GameTable::Kind::kTune ? " tune\n" : " picture\n");
    }
    return Print(list);
  }
  const bool result = argc == 3 && std::string_view(argv[1]) == "--result";
  if (argc != 2 && !result) {
    std::fprintf(stderr, "usage: korindel-tables --list | NAME | --result NAME\n");
    return 2;
  }
  const std::string_view name = argv[argc - 1];
  const GameTable* table = korindel::tables::FindTable(name);
  if (!table) return Unknown(name);
  return Print(result ? korindel::tables::Result(*table) : korindel::tables::Program(*table));
}
