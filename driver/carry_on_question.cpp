/*
 * Asks a yes/no question about a chapter left midway, and shows a short notice when the chapter
 * starts over. Each of the two functions builds its own services for the one call. The answer is
 * only returned: acting on it, and showing the notice after a no, is left to the caller.
 */
#include "driver/carry_on_question.h"

#include <string>

#include "common/program_services.h"

namespace korindel::driver {
namespace {

constexpr int kQuestionRow = 12;
constexpr int kScreenColour = 0x30;  // black on cyan, as the sign-in
constexpr float kSaidFor_s = 3.0f;

std::string Chapter(int chapter) {
  return "Chapter " + std::to_string(chapter);
}

void Centred(common::UtilityRoutines& routines, int row, const std::string& text) {
  routines.PrintAt(row, 40 - static_cast<int>(text.size()) / 2, text, kScreenColour);
}

}  // namespace

bool AskToCarryOn(common::ProgramContext& context, int chapter) {
  common::ProgramServices services(context);
  return services.routines().ConfirmBox(
      kQuestionRow, "Last time you left " + Chapter(chapter) + " midway. Carry on from there");
}

void SayChapterStartsAgain(common::ProgramContext& context, int chapter, StartAgainWhy why) {
  common::ProgramServices services(context);
  common::UtilityRoutines& routines = services.routines();
  routines.OpenWindow(10, 14, 6, 54, kScreenColour, 1, 2, 1);
  if (why == StartAgainWhy::kChosen) {
    Centred(routines, 12, "Then " + Chapter(chapter) + " starts again");
    Centred(routines, 13, "from its beginning.");
  } else {
    Centred(routines, 12, "Where you left " + Chapter(chapter) + " could not be");
    Centred(routines, 13, "found again, so it starts from its beginning.");
  }
  // Delay watches only the clock, so a key press does not cut the notice short.
  routines.Delay(kSaidFor_s);
  // The toolkit that opened the window lasts only for this call, so the window is closed here.
  routines.CloseWindow();
}

}  // namespace korindel::driver
