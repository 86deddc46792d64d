// BASIC knows no case in its words and names: a scene written in small
// letters draws what the same scene in capitals draws.
#include "tools/scene/scene_script.h"

#include <gtest/gtest.h>

namespace korindel::scene {
namespace {

TEST(SceneScript, WordsAndNamesInAnyCaseDrawTheSame) {
  const char* const kCapitals =
      "REM a box put back\nSCREEN 1\nDIM A%(20)\nLINE (10,10)-(15,14),2,BF\nGET "
      "(10,10)-(15,14),A%\n"
      "PUT (40,40),A%,PSET\nCIRCLE (100,100),10,3\n";
  const char* const kSmall =
      "rem a box put back\nscreen 1\ndim a%(20)\nLine (10,10)-(15,14),2,bf\nget "
      "(10,10)-(15,14),a%\n"
      "put (40,40),A%,pset\ncircle (100,100),10,3\n";
  SceneScript capitals, small;
  ASSERT_EQ(capitals.Run(kCapitals), "");
  ASSERT_EQ(small.Run(kSmall), "");
  EXPECT_EQ(small.PixelDump(), capitals.PixelDump());
  EXPECT_EQ(capitals.video().pixel(42, 42), 2);  // the image was put back
}

}  // namespace
}  // namespace korindel::scene
