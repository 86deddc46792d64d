// Figures, not a test: how fast each of the four chapters plays headless
// along its whole road (the scripts the whole-game scenario plays), as
// virtual seconds of play per wall second. A new boy signs up, then each
// chapter is played from the block the one before left; the sequence is
// played ROUNDS times (3 unless told) on a fresh data directory each time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/game/chapter_scripts.h"
#include "tests/game/stages.h"

namespace {

using korindel::game::ChapterClock;
using korindel::game::Closing;
using korindel::game::Stage;

// The whole-game scenario's stages, played as a program rather than a test.
class ChapterRounds final : public korindel::game::WholeGame {
 public:
  void TestBody() override {}

  // Adds each chapter's virtual and wall seconds to the sums.
  void PlayRound(double (&virtual_s)[5], double (&wall_s)[5]) {
    Stage stage = SignUpTom();
    for (int chapter = 1; chapter <= 4; ++chapter) {
      int moves = 0;
      const std::string script = ScriptOf(chapter, stage.block, Closing::kCarryOn, &moves);
      const auto start = std::chrono::steady_clock::now();
      const auto result = journey.Play(script, stage.block, ChapterClock(chapter));
      wall_s[chapter] +=
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      virtual_s[chapter] += result.report.virtual_s;
      stage = {result.report.handoff, stage.record};
    }
  }
};

}  // namespace

int main() {
  const char* rounds_text = std::getenv("ROUNDS");
  const int rounds = rounds_text != nullptr ? std::atoi(rounds_text) : 3;
  double virtual_s[5] = {}, wall_s[5] = {};
  for (int round = 0; round < rounds; ++round) ChapterRounds().PlayRound(virtual_s, wall_s);
  std::printf("%-9s %12s %12s %16s\n", "chapter", "virtual s", "wall ms", "virtual s/wall s");
  for (int chapter = 1; chapter <= 4; ++chapter) {
    std::printf("%-9d %12.1f %12.1f %16.0f\n", chapter, virtual_s[chapter] / rounds,
                wall_s[chapter] / rounds * 1000.0, virtual_s[chapter] / wall_s[chapter]);
  }
  return 0;
}
