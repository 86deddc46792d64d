#include "ending/final_score.h"

#include <gtest/gtest.h>

namespace korindel::ending {
namespace {

// The final score is the mean of the four chapters' results, in hundredths
// of a percent; a result no chapter wrote counts as nothing.
TEST(FinalScore, IsTheMeanOfTheFourChaptersInHundredths) {
  struct Case {
    ChapterResults results;
    int hundredths;
  };
  for (const Case& test : {
           Case{{100, 59, 91, 95}, 8625},
           Case{{100, 100, 100, 100}, 10000},
           Case{{100, 0, 0, 0}, 2500},
           Case{{100, 50, 50, 51}, 6275},
           Case{{100, 8224, 91, 95}, 7150},  // chapter two's field never written
           Case{{100, 59, -3, 101}, 3975},
       }) {
    const ChapterResults& r = test.results;
    EXPECT_EQ(FinalScore(r), test.hundredths)
        << r.one << " " << r.two << " " << r.three << " " << r.four;
  }
}

}  // namespace
}  // namespace korindel::ending
