// The story around the cottage: the opening, the dying uncle, the diary,
// and the music that goes with them.
#include <cstdint>
#include <string>

#include "common/exits.h"
#include "common/tune.h"
#include "episode1/cottage_colours.h"
#include "episode1/cottage_game.h"
#include "episode1/cottage_tunes.h"
#include "episode1/diary_pages.h"
#include "episode1/story_texts.h"
#include "machine/random.h"

namespace korindel::episode1 {
namespace {

constexpr int kBlackOnBrown = 0x60;
constexpr int kChapterResult = 100;

}  // namespace

// screen_ is built from the member machine_, so the class has to declare machine_ before it:
// members are initialised in declaration order, not in the order written here.
CottageGame::CottageGame(common::ChapterRun& run, platform::Machine& machine,
                         common::UtilityRoutines& routines, platform::TextOutput& text,
                         const common::ChapterPlayer& player, CalendarDate today)
    : run_(run),
      player_(player),
      today_(today),
      machine_(machine),
      routines_(routines),
      text_(text),
      screen_(machine_.graphics()) {
  state_.level = player.level;
  state_.sex = player.sex;
  state_.player_name = player.name;
}

void CottageGame::Play() {
  Opening();
  // Only an exception ends this loop, such as the PlainExit at the end of ReadDiary; otherwise the
  // cottage is entered again after each LeaveCottage.
  for (;;) {
    EnterCottage();
    LeaveCottage(Explore());
  }
}

void CottageGame::Opening() {
  // Has to come before the draws below, which take their numbers from this generator.
  machine_.random().Seed(platform::BitsOf(machine_.Timer()));
  // A higher level gets fewer charges: level 5 gets 5 to 24, level 9 only 1 to 20.
  state_.charges = (10 - state_.level) + RandomWhole(0, 19);
  state_.fire_x = RandomWhole(1, 230);
  state_.fire_y = RandomWhole(1, 80);

  text_.ShowCursor(false);
  routines_.OpenWindow(7, 14, 15, 54, kBlackOnBrown, 1, 2, 1);
  for (int i = 0; i < 3; ++i) {
    routines_.PrintAt(8 + i, 28, kTitleBox[static_cast<std::size_t>(i)], kBlackOnBrown);
  }
  routines_.PrintAt(11, 32, kTitle, kBlackOnBrown);
  PlayTune(tunes::kTitle);
  PlayTune(tunes::kTitle);
  PlaceItems();
  // The string ends in mb, background music in the PLAY language, so the walk tune need not hold
  // up the lines printed after it. TuneWait then waits for quiet and sets mf, foreground, before
  // the tune is repeated.
  machine_.Play(kOpeningMusic);
  PlayTune(tunes::kWalkToTheCottage);
  for (std::size_t i = 0; i < kWalkToTheCottage.size(); ++i) {
    routines_.PrintAt(13 + static_cast<int>(i), 24, kWalkToTheCottage[i], kBlackOnBrown);
  }
  routines_.PrintAt(19, 24, kInvestigate, kBlackOnBrown);
  TuneWait();
  PlayTune(tunes::kWalkToTheCottage);
  PrepareCottage();
}

void CottageGame::UncleScene() {
  state_.met_uncle = true;
  ChooseHint();
  screen_.ClearMessages();
  screen_.WriteCentred(23, kUncleLying);
  screen_.WriteCentred(24, kOnTheFloor);
  PlayTune(tunes::kUncle);
  // A shorter centred line would leave the ends of the old one standing, so 16 spaces first blank
  // columns 13 to 28.
  screen_.WriteCentred(24, std::string(16, ' '));
  screen_.WriteCentred(24, kDying);
  PlayTune(tunes::kUncle);
  screen_.ClearMessages();
  screen_.WriteCentred(23, kBeckons);
  PlayTune(tunes::kUncle);
  screen_.WriteCentred(24, kLeanOver);
  PlayTune(tunes::kUncle);
  screen_.WriteCentred(24, std::string(19, ' '));
  screen_.WriteCentred(24, kSpeaks);
  PlayTune(tunes::kHeSpeaks);
  screen_.ClearMessages();
  screen_.WriteAt(23, 8, kMustFind);
  platform::Graphics& graphics = screen_.graphics();
  // The rounds below run in palette 0 with a random background each; the scene ends with
  // background 0 and palette 1.
  graphics.SetPalette(0);
  // The motif climbs an octave a round: round 3 sends "l8t255o 3dfgg#". The answer names no
  // octave, so it stays in the one just set.
  for (int octave = 1; octave <= 5; ++octave) {
    if (octave == 3) screen_.WriteAt(23, 22, kMyNotes);
    machine_.Play(std::string(kUncleMotifStart) + " " + std::to_string(octave) +
                  std::string(kUncleMotifRest));
    graphics.SetBackground(RandomWhole(1, 15));
    machine_.Play(kUncleMotifAnswer);
  }
  graphics.SetBackground(0);
  screen_.WriteCentred(24, state_.hint);
  PlayTune(tunes::kAfterTheHint);
  screen_.ClearMessages();
  screen_.WriteCentred(24, kCommands);
  graphics.SetPalette(1);
}

// Does not return: it ends in a throw after the results are saved. Background music is set first
// so that the pages can appear while their tunes play.
void CottageGame::ReadDiary() {
  machine_.Play(kBackgroundMusic);
  PlayTune(tunes::kTitle);
  screen_.WriteCentred(3, DiaryDateLine(today_));
  ShowDiaryPage(kDiaryPages[0]);
  PressEnter();
  PlayTune(tunes::kTitle);
  ShowDiaryPage(kDiaryPages[1]);
  PressEnter();
  PlayTune(tunes::kHeSpeaks);
  ShowDiaryPage(kDiaryPages[2]);
  PressEnter();
  PlayTune(tunes::kLament);
  ShowDiaryPage(kDiaryPages[3]);
  TuneWait();
  screen_.WriteAt(23, 19, kFinalPrompt);
  const common::Answer answer = AnswerAt(23, 19 + static_cast<int>(kFinalPrompt.size()), 1, "YyNn");
  if (answer.escape) run_.AbortExit();
  // Anything but N or n counts as going on, an empty text included.
  const bool carry_on = answer.text != "N" && answer.text != "n";
  PlayTune(carry_on ? tunes::kOnToChapterTwo : tunes::kStayBehind);
  run_.HandOnTo(carry_on);
  screen_.ClearView();
  // The record is the same for either answer; the choice only picks the tune and goes to HandOnTo.
  // Saving has to come before the throw.
  run_.SaveResults(player_, [](state::PlayerRecord& record) {
    record.set_chapters_done(1);
    record.set_chapter_one_result(kChapterResult);
  });
  throw common::PlainExit{};
}

// Writes one row per line and clears nothing, so the page before must already be gone; PressEnter
// wipes it.
void CottageGame::ShowDiaryPage(std::span<const std::string_view> page) {
  int row = kDiaryFirstRow;
  for (const std::string_view line : page) {
    screen_.WriteAt(row++, kDiaryColumn, BuildDiaryLine(line, state_.player_name, state_.sex));
  }
}

void CottageGame::PressEnter() {
  Ask(23, kPressEnter, 0, "");
  screen_.graphics().FilledBox({0, 0}, {256, 192}, colour::kBlack);
}

void CottageGame::PlayTune(const Tune& tune) {
  common::PlayTune(machine_, tune);
}

void CottageGame::PlayTuneInBackground(const Tune& tune) {
  common::QueueTune(machine_, tune);
}

void CottageGame::TuneWait() {
  machine_.WaitUntilQuiet();
  machine_.Play(kForegroundMusic);
}

// A step of 50 with 4 notes sounds 50, 100, 150 and 200 Hz; with 0 notes it is silent.
void CottageGame::SoundScale(int step_hz, int notes) {
  for (int i = 1; i <= notes; ++i) machine_.Sound(step_hz * i, 1);
}

void CottageGame::Pause(float seconds) {
  routines_.Delay(seconds);
}

// The answer column is worked out for a centred prompt; one placed elsewhere needs AnswerAt with
// its own column, as in ReadDiary.
common::Answer CottageGame::Ask(int row, std::string_view prompt, int most,
                                std::string_view allowed) {
  screen_.WriteCentred(row, prompt);
  return AnswerAt(row, CottageScreen::ColumnAfterCentred(prompt), most, allowed);
}

common::Answer CottageGame::AnswerAt(int row, int column, int most, std::string_view allowed) {
  text_.Locate(row, column);
  return common::ReadAnswer(machine_, text_, most, allowed);
}

int CottageGame::RandomWhole(int low, int high) {
  // Counts on Next() being at least 0 and below 1: for 1 to 15 the product is cut to 0 to 14, then
  // 1 is added. A result of 1 would give 16.
  return low + static_cast<int>(machine_.random().Next() * (high - low + 1));
}

}  // namespace korindel::episode1
