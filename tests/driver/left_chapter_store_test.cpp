/*
 * Checks that a file name made for a player is read back as that same player, and that names
 * merely close to that form give none.
 */
#include "driver/left_chapter_store.h"

#include <gtest/gtest.h>

#include "driver/left_chapter.h"

namespace korindel::driver {
namespace {

TEST(LeftChapterStore, TheFileNamesTheGameGivesAreReadBackAsTheirPlayers) {
  for (const char* player : {"1", "65535", "champion"}) {
    EXPECT_EQ(PlayerOfLeftChapterFile(LeftChapterFileName(player)), player);
  }
  // Each differs in one way: no player, a longer ending, a path, other case, a blank, too many
  // digits.
  for (const char* other :
       {"left-chapter-.txt", "left-chapter-3.txt.new", "left-chapter-../3.txt",
        "Left-chapter-3.txt", "left-chapter-3.TXT", "left-chapter-A.txt", "korindel.dat",
        "left-chapter-3 .txt", "left-chapter-12345678901234567.txt"}) {
    EXPECT_EQ(PlayerOfLeftChapterFile(other), std::nullopt) << other;
  }
}

}  // namespace
}  // namespace korindel::driver
