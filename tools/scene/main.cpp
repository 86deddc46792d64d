// korindel-scene FILE: runs BASIC graphics statements on the virtual PC and
// prints the screen as 200 lines of 320 colour digits.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/scene/scene_script.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korindel-scene FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "korindel-scene: cannot open %s\n", argv[1]);
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  korindel::scene::SceneScript scene;
  if (const std::string error = scene.Run(text.str()); !error.empty()) {
    std::fprintf(stderr, "korindel-scene: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  const std::string dump = scene.PixelDump();
  std::fwrite(dump.data(), 1, dump.size(), stdout);
  return 0;
}
