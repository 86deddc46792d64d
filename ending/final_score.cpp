#include "ending/final_score.h"

namespace korindel::ending {
namespace {

int Counted(int result) {
  return result >= 0 && result <= 100 ? result : 0;
}

}  // namespace

int FinalScore(const ChapterResults& results) {
  // The mean of four percentages, in hundredths: the sum times 100 / 4.
  return 25 * (Counted(results.one) + Counted(results.two) + Counted(results.three) +
               Counted(results.four));
}

}  // namespace korindel::ending
