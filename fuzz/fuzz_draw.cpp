// DRAW strings, one a line, on one graphics screen: pen, colour, scale and
// angle carry over from line to line as they do in a program. A line
// "VIEW" and four bytes sets a viewport first, so clipping is fuzzed too.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "machine/draw_macro.h"

namespace korindel::fuzz {
namespace {

constexpr std::string_view kViewport = "VIEW";

void SetViewport(platform::Graphics& graphics, std::string_view corners) {
  ByteReader reader(corners);
  const platform::Point corner1{reader.Byte() + reader.Byte(), reader.Byte() % 200};
  const platform::Point corner2{reader.Byte() + reader.Byte(), reader.Byte() % 200};
  graphics.SetViewport(corner1, corner2, reader.Byte() % 4, reader.Byte() % 4);
}

}  // namespace
}  // namespace korindel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korindel;
  fuzz::FuzzFrontEnd front_end;
  platform::Machine machine(front_end);
  platform::Graphics& graphics = machine.graphics();
  graphics.EnterMode();
  for (const std::string_view line : fuzz::Lines(fuzz::AsText(data, size))) {
    if (line.starts_with(fuzz::kViewport)) {
      fuzz::SetViewport(graphics, line.substr(fuzz::kViewport.size()));
    } else {
      platform::Draw(graphics, line);
    }
  }
  return 0;
}
