#pragma once

namespace korindel::ending {

// The four chapters' results, each 0 to 100 when the chapter was played.
struct ChapterResults {
  int one = 0;
  int two = 0;
  int three = 0;
  int four = 0;
};

// The final score in hundredths of a percent: the mean of the four
// chapters' results (so 100, 59, 91 and 95 give 8625, 86.25%). A result
// outside 0 to 100 (a field never written holds 8224) counts as nothing.
int FinalScore(const ChapterResults& results);

}  // namespace korindel::ending
