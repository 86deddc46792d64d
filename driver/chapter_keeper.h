#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/program.h"
#include "driver/left_chapter.h"
#include "driver/left_chapter_store.h"
#include "driver/program_registry.h"
#include "driver/replay_host.h"
#include "driver/sitting_recorder.h"
#include "frontends/common/host_loop.h"

namespace korindel::driver {

// Keeps each chapter as it is played, so that a child who leaves it in the
// middle (the window closed, the power lost) can carry on from that moment
// at the next sign-in: the chapter is played again from its recording in
// the background, then the child has the same screen, money, days and
// things found, and the chapter's clock carries on from where it stood.
// A chapter that ends as the game means it to (finished, failed, given
// up) is forgotten.
class ChapterKeeper final : public platform::PassObserver {
 public:
  // How often, at least, what was played reaches the disk.
  static constexpr double kFlushEvery_s = 2.0;

  ChapterKeeper(platform::HostLoop& loop, LeftChapterStore& store);

  // Runs the chapter program that byte 16 names (it is made by the registry).
  void Run(int dispatch_code, const ProgramRegistry& registry, common::ProgramContext& context);

  void PassBegun(platform::Machine& machine, std::uint64_t pass) override;
  void Closing(std::uint64_t pass) override;

 private:
  // What the child chose, or the beginning when nothing could be carried on.
  // A chapter to carry on: how it began, and its recording read once.
  struct CarriedOn {
    LeftChapter left;
    RecordedSitting sitting;
  };
  std::optional<CarriedOn> ChooseStart(int chapter, const std::string& player,
                                       common::ProgramContext& context);
  void BeginRecording(const LeftChapter& head, platform::Machine& machine);
  // Keeps what was recorded (when the loop's own host plays) and stops.
  void StopRecording(platform::Machine& machine);
  void Flush(platform::Machine& machine);

  platform::HostLoop& loop_;
  LeftChapterStore& store_;
  std::unique_ptr<SittingRecorder> recorder_;
  std::unique_ptr<ReplayHost> replay_;
  std::uint64_t replay_first_pass_ = 0;
  bool replay_given_back_ = false;
  bool closed_ = false;  // the recording ends with the close, or is not to be kept
  // Who heard the passes and gave the seeds before the chapter: a script's
  // seeds are given to the chapter as before.
  platform::PassObserver* observer_before_ = nullptr;
  platform::Random::SeedHook seed_hook_before_;
  double flushed_at_s_ = 0.0;
};

}  // namespace korindel::driver
