/*
 * Checks text conversion between code page 437 bytes and UTF-8 in both directions, with a question
 * mark standing in for a character the code page lacks.
 */
#include "machine/code_page_437.h"

#include <gtest/gtest.h>

namespace korindel::platform {
namespace {

TEST(CodePage437, PoundSignBoxLinesAndSymbolsRoundTrip) {
  // The literal is split because a hex escape would otherwise swallow the digits after it.
  EXPECT_EQ(CodePage437ToUtf8("\x9C"
                              "8000"),
            "£8000");
  EXPECT_EQ(CodePage437ToUtf8("\xC9\xCD\xBB"), "╔═╗");
  EXPECT_EQ(CodePage437ToUtf8("\x01"), "☺");
  EXPECT_EQ(Utf8ToCodePage437("£12000 ┌─┐"),
            "\x9C"
            "12000 \xDA\xC4\xBF");
  EXPECT_EQ(Utf8ToCodePage437("€"), "?");
  for (int code = 1; code < 256; ++code) {
    if (code == 32) continue;
    EXPECT_EQ(UnicodeToCodePage437(CodePage437ToUnicode(static_cast<std::uint8_t>(code))), code);
  }
}

}  // namespace
}  // namespace korindel::platform
