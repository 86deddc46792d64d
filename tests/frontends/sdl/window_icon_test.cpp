#include "frontends/sdl/window_icon.h"

#include <gtest/gtest.h>

namespace korindel::platform::sdl {
namespace {

TEST(WindowIcon, IsARubyOnBlue) {
  const std::vector<std::uint32_t> icon = RubyIcon(32);
  ASSERT_EQ(icon.size(), 32u * 32u);
  EXPECT_EQ(icon[0], 0xFF0000AAu);             // the corner is the screen's blue
  EXPECT_EQ(icon[20 * 32 + 16], 0xFFFF5555u);  // the lower facet
  EXPECT_EQ(icon[10 * 32 + 8], 0xFFAA0000u);   // the crown's side
  EXPECT_EQ(icon[30 * 32 + 16], 0xFF0000AAu);  // below the point
}

}  // namespace
}  // namespace korindel::platform::sdl
