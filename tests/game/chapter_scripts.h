#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "episode2/letter_from_the_past.h"
#include "tests/episode1/cottage_harness.h"
#include "tests/episode2/chapter_two_scenario.h"
#include "tests/episode3/london_scenario.h"
#include "tests/game/journey.h"
#include "tests/support/by_ear.h"

namespace korindel::game {

using ::korindel::testing::ByEar;

// How a chapter's closing question is answered.
enum class Closing { kCarryOn, kStop };

inline std::string Wait(std::string_view text) {
  return "wait \"" + std::string(text) + "\"\n";
}
inline std::string Typed(std::string_view text) {
  return "type \"" + std::string(text) + "\"\n";
}
inline std::string TypedLine(std::string_view text) {
  return Typed(text) + "key Enter\n";
}

// The first words each program shows, by dispatch code: the sign of the
// driver having started it.
inline std::string FirstWordsOf(int dispatch_code) {
  switch (dispatch_code) {
    case '0':
      return "Please type in your Name";
    case '1':
      return "C H A P T E R    O N E";
    case '2':
      return "C H A P T E R   T W O";
    case '3':
      return "C H A P T E R    T H R E E";
    case '4':
      return "C H A P T E R   F O U R";
    default:
      return "T H E   E N D";
  }
}

// Waits for the next program to begin, then ends the run there.
inline std::string UntilTheNextProgram(int dispatch_code) {
  return Wait(FirstWordsOf(dispatch_code)) + "end\n";
}

// A new player signs in: name, age and the answer to boy or girl.
inline std::string SignUp(std::string_view name, int age, std::string_view sex) {
  return Wait("Please type in your Name") + TypedLine(name) + Wait("How old are you?") +
         TypedLine(std::to_string(age)) + Wait("Are you a Boy or a Girl?") + TypedLine(sex);
}

// A player types their name again.
inline std::string SignIn(std::string_view name) {
  return Wait("Please type in your Name") + TypedLine(name);
}

// The clock at which each chapter is started, so that its chance always
// falls the same way: at 10:00:09 the cottage's Diary lies on the sofa.
inline double ChapterClock(int chapter) {
  return chapter == 1 ? 10 * 3600.0 + 9 : 12 * 3600.0;
}

// Who plays a chapter, as far as its road depends on it.
struct Player {
  int level = 1;
  char sex = 'M';
  bool champion = false;
};
inline constexpr Player kChampion{5, 'M', true};

// Chapter one's main path at its clock, as the keys of a script: into the
// living room for the Diary, past the uncle, upstairs for the safe's key
// and the Envelope, and out by the front door. Found by walking the player
// through the cottage as it is drawn, the fire spreading at their level.
inline std::string CottageWalk(const Player& player) {
  struct Stop {
    platform::Point to;
    std::string_view keys;  // pressed there; "." lets a moment pass
  };
  static constexpr Stop kStops[] = {
      {{145, 70}, "O"}, {{85, 40}, "ET"},    {{60, 25}, "."},   {{160, 90}, "."}, {{140, 70}, "O"},
      {{75, 90}, "O"},  {{30, 70}, "ETEOT"}, {{60, 40}, "EOT"}, {{105, 90}, "."}, {{240, 75}, ""}};
  // The harness's clock and the driver's start by the same rule.
  episode1::CottageHarness walker(ChapterClock(1), player.level, player.sex, player.champion);
  walker.EnterFromTheOpening();
  for (const Stop& stop : kStops) {
    walker.WalkTo(stop.to);
    for (const char key : stop.keys) {
      if (key == '.') {
        walker.Pass({});
      } else {
        walker.Press(key);
      }
    }
  }
  return walker.keys_walked;
}

// Chapter one along its main path, the diary read, the closing question
// answered.
inline std::string ChapterOneScript(Closing closing, const Player& player = {}) {
  return Wait("E=Examine  O=Open  T=Take") + CottageWalk(player) +
         Wait("At last, out of the Inferno!") + Wait("You open it up....") +
         Wait("Press <ENTER> to continue > ") + "key Enter\n" +
         Wait("the fate of the `Sea Witch'.") + "key Enter\n" +
         Wait("SOMEONE IS WATCHING THE HOUSE") + "key Enter\n" +
         Wait("enough to take up the Quest?") +
         (closing == Closing::kCarryOn ? TypedLine("y") + UntilTheNextProgram('2')
                                       : TypedLine("n"));
}

// Chapter two's two puzzles solved without help: the board is read off the
// screen at each From prompt and the tiles swapped home.
inline std::string ChapterTwoScript(const Journey& journey, const Block& block, Closing closing,
                                    int* moves_made = nullptr) {
  namespace two = episode2::testing;
  const auto board_after = [&](const std::string& script) {
    journey.Play(script + Wait("< To") + "pixels board.txt\nend\n", block, ChapterClock(2));
    return two::ReadShownBoard(journey.path() / "board.txt");
  };
  const std::string to_journal = two::Consent();
  const std::vector<two::Move> journal = two::SolvingMoves(board_after(to_journal), 1);
  // Each puzzle's first move once its prompt shows, as a child who looks
  // (or listens) first.
  const std::string to_map = to_journal + Wait("< To") + two::Typed(journal) +
                             Wait("CONGRATULATIONS!") + two::OnToTheMap();
  const std::vector<two::Move> map = two::SolvingMoves(board_after(to_map), 2);
  if (moves_made != nullptr) *moves_made = static_cast<int>(journal.size() + map.size());
  return to_map + Wait("< To") + two::Typed(map) + Wait("Total cost, so far") +
         Wait("Do you want to carry on? >") +
         (closing == Closing::kCarryOn ? TypedLine("y") + UntilTheNextProgram('3')
                                       : TypedLine("n"));
}

// Chapter three's eight finds by the shortest road through London, with the
// smaller aircraft and the middle helicopter rate: £300 a takeoff and an
// £800 ticket for chapter four.
inline std::string ChapterThreeScript(Closing closing) {
  namespace three = episode3::testing;
  return three::ReadBriefing() + three::VisitAndContinue("3. Lloyds") +
         three::Visit("9. The Meteorological Office") + three::Continue() +
         Wait("EXTRACT FROM THE NAVAL JOURNAL") + three::Continue() +
         three::VisitAndContinue("13. National Maritime Museum") +
         three::VisitAndContinue("29. The British Museum") +
         three::VisitAndContinue("20. Royal Geographical Society") +
         three::VisitAndContinue("28. Hatton Gardens") + three::Visit("21. London Airport") +
         Wait("Which size would you like? >") + Typed("s") +
         three::Visit("22. Helicopter Services Ltd.") + Wait("Each takeoff costs") + Typed("M") +
         Wait("CONGRATULATIONS!") + Wait("Do you want to carry on? >") +
         (closing == Closing::kCarryOn ? Typed("y") + UntilTheNextProgram('4') : Typed("n"));
}

// Screens of four islands until the journal's island is in slot 4: at
// level 1 the 60th island, on the 15th screen; at level 5 the 300th.
inline int CarryOnsToTheJournalIsland(int level) {
  return level == 5 ? 74 : 14;
}

// Chapter four straight to the journal's island: the flights, square G4,
// screens of islands until the journal's is shown fourth, declared as it
// is shown.
inline std::string ChapterFourScript(Closing closing, const Player& player = {}) {
  std::string script = Wait("Press <RETURN> to continue >") + "key Enter\n" + Wait("are seeking.") +
                       Wait("Press <RETURN> to continue >") + "key Enter\n" +
                       Wait("start searching? >") + TypedLine("G4") +
                       Wait("That seems a good place") + Wait("Your Choice >");
  for (int i = 0; i < CarryOnsToTheJournalIsland(player.level); ++i) {
    script += TypedLine("c") + Wait("Your Choice >");
  }
  script += TypedLine("4") + Wait("Hit <SPACEBAR>") + "key Space\n" +
            Wait("You've found the island!") + Wait("Do you want to continue? >");
  return script + (closing == Closing::kCarryOn ? TypedLine("y") + UntilTheNextProgram('5')
                                                : TypedLine("n"));
}

}  // namespace korindel::game
