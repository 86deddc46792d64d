// The chapter's tunes are the strings the reference tune files play, which
// the reference interpreter has already heard note for note.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "episode1/cottage_tunes.h"

namespace korindel::episode1 {
namespace {

// Every string in double quotes after PLAY in the chapter's tune files.
std::set<std::string> ReferencePlayStrings() {
  std::set<std::string> strings;
  for (const char* file : {"chapter1_story.bas", "chapter1_cottage.bas"}) {
    std::ifstream in(std::string(KORINDEL_SOURCE_DIR) + "/tests/reference/tunes/" + file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    for (auto at = all.find("PLAY \""); at != std::string::npos; at = all.find("PLAY \"", at)) {
      at += 6;
      const auto end = all.find('"', at);
      strings.insert(all.substr(at, end - at));
    }
  }
  return strings;
}

TEST(Tunes, EveryTuneAndOneOffStringIsOneTheReferenceFilesPlay) {
  const std::set<std::string> reference = ReferencePlayStrings();
  ASSERT_FALSE(reference.empty());
  int number = 1;
  for (const Tune& tune : kCottageTunes) {
    for (const std::string_view macro : tune.strings) {
      if (macro.empty()) continue;
      EXPECT_TRUE(reference.contains(std::string(macro))) << "tune " << number << ": " << macro;
    }
    ++number;
  }
  for (const std::string_view macro :
       {kOpeningMusic, kStairsMusic, kWallSafeMusic, kForegroundMusic, kUncleMotifAnswer}) {
    EXPECT_TRUE(reference.contains(std::string(macro))) << macro;
  }
  EXPECT_TRUE(
      reference.contains(std::string(kUncleMotifStart) + " 3" + std::string(kUncleMotifRest)));
}

}  // namespace
}  // namespace korindel::episode1
