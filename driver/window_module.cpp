#include "driver/window_module.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace korindel::driver {

std::unique_ptr<platform::sdl::WindowFrontEnd> OpenWindowFromModule(
    const std::filesystem::path& program, const platform::sdl::WindowOpening& request) {
  // Beside the program (the five programs, a build tree), else in the
  // programs' folder as seen from korindel-play's.
  std::filesystem::path path = program.parent_path() / kWindowModuleName;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    path = program.parent_path() / KORINDEL_WINDOW_MODULE_WAY / kWindowModuleName;
  }
  // Never closed: the window's code must outlive the window.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    throw std::runtime_error(std::string("cannot load the window: ") + dlerror());
  }
  auto* open = reinterpret_cast<platform::sdl::WindowModuleOpener*>(
      dlsym(module, platform::sdl::kWindowModuleOpener));
  if (open == nullptr) throw std::runtime_error(path.string() + " has no window in it");
  std::unique_ptr<platform::sdl::WindowFrontEnd> window;
  open(request, window);
  return window;
}

}  // namespace korindel::driver
