// korindel-scene FILE: runs BASIC graphics statements on the virtual PC and
// prints the screen as 200 lines of 320 colour digits.
// korindel-scene --notes FILE: runs PLAY, SOUND and BEEP statements and
// prints each note the speaker queued: Hz, sounding and silent seconds.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "state/files/regular_file.h"
#include "tools/scene/notes_script.h"
#include "tools/scene/scene_script.h"

namespace {

// A scene file is a few kilobytes of BASIC; anything this long is not one.
constexpr std::size_t kMostSceneBytes = 16 << 20;

// The scene file's text, or nothing (and why on stderr) when it is a
// folder, cannot be read or is far too long (a file by its length, before
// it is read; a device or a pipe once it has given that much).
std::optional<std::string> ReadScene(const char* path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    std::fprintf(stderr, "korindel-scene: cannot read %s: it is a folder, not a scene file\n",
                 path);
    return std::nullopt;
  }
  std::string reason;
  auto text = korindel::platform::ReadFileAsNamed(path, kMostSceneBytes, &reason);
  if (!text)
    std::fprintf(stderr, "korindel-scene: cannot read the scene file: %s\n", reason.c_str());
  return text;
}

template <typename Script, typename Dump>
int RunFile(const char* path, Dump dump) {
  const std::optional<std::string> text = ReadScene(path);
  if (!text) return 2;
  Script script;
  if (const std::string error = script.Run(*text); !error.empty()) {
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
