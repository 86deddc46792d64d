// Every file step of a chapter's start-up and save, failing with each kind
// of error, in each of the four chapters: what the player is told, whether
// the step is tried again, byte 16, and that no record is ever changed by
// a failed save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/chapter_run.h"
#include "common/program.h"
#include "machine/screen_text.h"
#include "state/player_file.h"
#include "tests/support/each_chapter.h"
#include "tests/support/memory_disk.h"
#include "tests/support/test_machine.h"

namespace korindel::common {
namespace {

using state::PlayerRecord;
using testing::DiskOperation;
namespace dos = state::dos_error;

// What one call of Play left behind. Played without saved means that the run stopped during the
// save.
struct Outcome {
  bool played = false;  // the chapter's body ran
  bool saved = false;   // the save reached its end
  int byte16 = 0;
  std::vector<std::string> screens;  // each time a key was waited for
};

struct Step {
  const char* name;
  DiskOperation operation;
  bool at_save;
};
// The first three steps belong to the start-up, which only reads; the save opens, counts and reads
// again before it writes.
constexpr Step kSteps[] = {
    {"open at start", DiskOperation::kOpen, false},
    {"count at start", DiskOperation::kLength, false},
    {"read at start", DiskOperation::kRead, false},
    {"open at save", DiskOperation::kOpen, true},
    {"count at save", DiskOperation::kLength, true},
    {"read at save", DiskOperation::kRead, true},
    {"write at save", DiskOperation::kWrite, true},
};
std::string Where(const Step& step, int chapter) {
  return std::string(step.name) + ", chapter " + std::to_string(chapter);
}
// How many of the operation go through before the failing one.
int Before(const Step& step) {
  // Open, count and read happen once at the start-up and again at the save, so one is let through
  // to make the second fail. Only the save writes, so its first write is the one to fail. A
  // start-up that did one of these twice would put the failure in the wrong place.
  return step.at_save && step.operation != DiskOperation::kWrite;
}

class ChapterFaults : public ::testing::Test {
 protected:
  // The player is record 2 of three, so a save that strayed into a neighbour on either side would
  // show. The copy in `stored` is taken last, once all three are written.
  ChapterFaults() {
    handoff.Write(state::handoff_byte::kRecordNumberLow, 2);
    handoff.Write(state::handoff_byte::kDriveLetter, 'C');
    state::PlayerFile file(disk);
    for (int k = 1; k <= 3; ++k)
      file.Write(k, PlayerRecord::Fresh("P" + std::to_string(k), 1, 9, 'M'));
    stored = disk.file(state::PlayerFile::kFileName);
  }

  // Starts the chapter, then (when `save`) completes it and saves.
  Outcome Play(int chapter, bool save, std::vector<platform::KeyPress> keys) {
    for (const auto& key : keys) machine.front_end.Press(key);
    Outcome outcome;
    // The callback refers to this call's local outcome and stays registered after the return. The
    // next Play replaces it before a key is waited for; no other key wait may come in between.
    machine.front_end.OnKeyWait([&](const platform::Machine& m) {
      outcome.screens.push_back(platform::ScreenAsUtf8(m.video()));
    });
    // StartUp stops the game when this byte is not the chapter's own code, so it is set before
    // each run.
    handoff.Write(state::handoff_byte::kDispatch, DispatchCodeOfChapter(chapter));
    ProgramServices services(context);
    ChapterRun run(services, testing::SettingsOfChapter(chapter));
    // A stopped run leaves StartUp or SaveResults without returning, so each flag is set only
    // after the call it vouches for.
    run.Run([&] {
      const ChapterPlayer player = run.StartUp();
      outcome.played = true;
      if (!save) return;
      run.HandOnTo(true);
      run.SaveResults(player, [&](PlayerRecord& record) { record.set_chapters_done(chapter); });
      outcome.saved = true;
    });
    outcome.byte16 = handoff.Read(state::handoff_byte::kDispatch);
    return outcome;
  }
  // The same, on the stored file, with one step failing once.
  Outcome PlayFailing(int chapter, const Step& step, int error,
                      std::vector<platform::KeyPress> keys) {
    // One disk serves every case of a loop, so a failure left over and the record saved by the
    // case before are cleared first, and the new failure is set last.
    disk.Heal();
    disk.file(state::PlayerFile::kFileName) = stored;
    disk.Fail(step.operation, error, 1, Before(step));
    return Play(chapter, true, std::move(keys));
  }
  // The whole file is compared, so a changed length or a neighbour's changed byte counts too.
  bool RecordsAsStored() { return disk.file(state::PlayerFile::kFileName) == stored; }

  testing::TestMachine machine;
  state::HandoffBlock handoff;
  testing::MemoryDisk disk;
  // Declared after the machine, the hand-off block and the disk, because it is built from them.
  ProgramContext context{machine.machine, handoff, ".", &disk};
  testing::MemoryDisk::Bytes stored;
};

TEST_F(ChapterFaults, AnErrorThatCannotBePutRightStopsTheGameAndSavesNothing) {
  struct Error {
    int number;
    const char* shown;
  };
  // Error 70 has no sentence of its own and is shown by its number.
  for (const Error error : {Error{dos::kDiskFull, "Out of disk space, aborting to DOS"},
                            Error{dos::kDiskMediaError, "Disk media error, aborting to DOS"},
                            Error{dos::kPermissionDenied, "A type 70 Error has just occurred"},
                            Error{dos::kOutOfMemory, "Out of memory, aborting to DOS"}}) {
    for (int chapter = 1; chapter <= 4; ++chapter) {
      for (const Step& step : kSteps) {
        SCOPED_TRACE(Where(step, chapter) + ", error " + std::to_string(error.number));
        const Outcome outcome = PlayFailing(chapter, step, error.number, {testing::Key(' ')});
        EXPECT_EQ(outcome.played, step.at_save);
        EXPECT_FALSE(outcome.saved);
        // At a save, HandOnTo has already put the next chapter's code here, so the stop must
        // overwrite it.
        EXPECT_EQ(outcome.byte16, '9');
        // One screen means one message and no second try.
        ASSERT_EQ(outcome.screens.size(), 1u);
        EXPECT_NE(outcome.screens[0].find(error.shown), std::string::npos);
        EXPECT_TRUE(RecordsAsStored());
      }
    }
  }
}

TEST_F(ChapterFaults, ADriveNotReadyPutRightRetriesOrStartsTheChapterAgain) {
  for (int chapter = 1; chapter <= 4; ++chapter) {
    for (const Step& step : kSteps) {
      SCOPED_TRACE(Where(step, chapter));
      // The step fails once and one key is given, so a single screen also shows that the second
      // try went through.
      const Outcome outcome = PlayFailing(chapter, step, dos::kDiskNotReady, {testing::Key(' ')});
      ASSERT_EQ(outcome.screens.size(), 1u);
      EXPECT_NE(outcome.screens[0].find("DISK DRIVE NOT READY"), std::string::npos);
      EXPECT_NE(outcome.screens[0].find("Please correct this error if possible"),
                std::string::npos);
      if (!step.at_save && chapter <= 2) {
        // Chapters one and two start again from the beginning.
        EXPECT_FALSE(outcome.played);
        // The byte still names this same chapter, which is what brings it up again.
        EXPECT_EQ(outcome.byte16, DispatchCodeOfChapter(chapter));
        EXPECT_TRUE(RecordsAsStored());
      } else {
        // The step is tried again; a completed chapter is never left unsaved.
        EXPECT_TRUE(outcome.saved);
        EXPECT_EQ(outcome.byte16, DispatchCodeOfChapter(chapter + 1));
        EXPECT_EQ(state::PlayerFile(disk).Read(2).chapters_done(), chapter);
      }
    }
  }
}

TEST_F(ChapterFaults, EscInTheRetryBoxStopsTheGameAndKeepsTheRecord) {
  for (int chapter = 1; chapter <= 4; ++chapter) {
    for (const Step& step : kSteps) {
      SCOPED_TRACE(Where(step, chapter));
      const Outcome outcome = PlayFailing(chapter, step, dos::kDiskNotReady, {testing::Escape()});
      EXPECT_FALSE(outcome.saved);
      EXPECT_EQ(outcome.byte16, '9');
      EXPECT_TRUE(RecordsAsStored());
    }
  }
}

TEST_F(ChapterFaults, TheRemovalOfAnEmptyFileIsRetriedTooAndLeavesNoFile) {
  // Emptied, not removed: the start-up finds no record in it and deletes it before asking for the
  // disk, and that deletion is what fails. Chapter three is used because it repeats a failed step
  // at its start.
  disk.file(state::PlayerFile::kFileName).clear();
  disk.Fail(DiskOperation::kRemove, dos::kDiskNotReady);
  // The retry box, then the disk prompt, answered with ESC.
  const Outcome outcome = Play(3, false, {testing::Key(' '), testing::Escape()});
  ASSERT_EQ(outcome.screens.size(), 2u);
  EXPECT_NE(outcome.screens[0].find("DISK DRIVE NOT READY"), std::string::npos);
  EXPECT_NE(outcome.screens[1].find("Insert the disk containing"), std::string::npos);
  EXPECT_EQ(outcome.byte16, '9');
  EXPECT_FALSE(disk.has(state::PlayerFile::kFileName));
  // The failed removal and the one after the retry.
  EXPECT_EQ(disk.count(DiskOperation::kRemove), 2);
}

TEST(ChapterTrapPolicy, EachChapterShowsAndCarriesOnItsOwnWay) {
  using After = ErrorTrapPolicy::AfterRetry;
  struct Case {
    int chapter;
    bool to_text;
    int colour;
    After after;
  };
  // kPlainExit in chapters one and two is why a failure put right at their start ends the run,
  // while three and four repeat the step.
  for (const Case& test :
       {Case{1, true, 0x4E, After::kPlainExit}, Case{2, true, 0x4E, After::kPlainExit},
        Case{3, false, 0x4E, After::kRepeatStep}, Case{4, true, 0x70, After::kRepeatStep}}) {
    const ErrorTrapPolicy policy = testing::SettingsOfChapter(test.chapter).trap;
    EXPECT_EQ(policy.switch_to_text_mode, test.to_text) << test.chapter;
    EXPECT_EQ(policy.retry_box_colour, test.colour) << test.chapter;
    EXPECT_EQ(policy.after_retry, test.after) << test.chapter;
  }
}

}  // namespace
}  // namespace korindel::common
