#pragma once

#include <filesystem>
#include <memory>

#include "frontends/sdl/window_front_end.h"

namespace korindel::driver {

// The window module's file, beside the programs.
inline constexpr const char* kWindowModuleName = "korindel-window.so";

// Loads the window module from beside the program (once; it stays loaded)
// and opens the window through it. The window, SDL and the libraries they
// bring are loaded only here, so a headless run or --version never loads
// them. Throws std::runtime_error when the module or the window cannot be had.
std::unique_ptr<platform::sdl::WindowFrontEnd> OpenWindowFromModule(
    const std::filesystem::path& program, const platform::sdl::WindowOpening& request);

}  // namespace korindel::driver
