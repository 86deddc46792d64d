#pragma once

#include <filesystem>
#include <string_view>

#include "toolkit/toolkit_colours.h"

namespace korindel::platform {

class Machine;

inline constexpr std::string_view kNoHelpFiles = "There are no Help files currently available";
inline constexpr std::string_view kCannotReadHelp = "Can't read selected Help topic";

// The help viewer. Mode 1 pages the help file of the name (18 lines a
// page; PgDn, PgUp, ESC to leave); any other mode lists the help files as
// topics to choose from. What was on the screen comes back afterwards.
void ShowHelp(Machine& machine, const std::filesystem::path& data_directory, int mode,
              std::string_view name, const ToolkitColours& colours);

}  // namespace korindel::platform
