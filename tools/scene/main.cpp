// korindel-scene FILE: runs BASIC graphics statements on the virtual PC and
// prints the screen as 200 lines of 320 colour digits.
// korindel-scene --notes FILE: runs PLAY, SOUND and BEEP statements and
// prints each note the speaker queued: Hz, sounding and silent seconds.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/scene/notes_script.h"
#include "tools/scene/scene_script.h"

namespace {

template <typename Script, typename Dump>
int RunFile(const char* path, Dump dump) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "korindel-scene: cannot open %s\n", path);
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  Script script;
  if (const std::string error = script.Run(text.str()); !error.empty()) {
    std::fprintf(stderr, "korindel-scene: %s: %s\n", path, error.c_str());
    return 1;
  }
  const std::string output = dump(script);
  std::fwrite(output.data(), 1, output.size(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--notes") {
    return RunFile<korindel::scene::NotesScript>(
        argv[2], [](const korindel::scene::NotesScript& notes) { return notes.NoteListing(); });
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: korindel-scene FILE | korindel-scene --notes FILE\n");
    return 2;
  }
  return RunFile<korindel::scene::SceneScript>(
      argv[1], [](const korindel::scene::SceneScript& scene) { return scene.PixelDump(); });
}
