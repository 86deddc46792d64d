#include "driver/chapter_keeper.h"

#include <exception>
#include <vector>

#include "driver/carry_on_question.h"
#include "driver/script.h"
#include "machine/stop_running.h"

namespace korindel::driver {

ChapterKeeper::ChapterKeeper(platform::HostLoop& loop, LeftChapterStore& store)
    : loop_(loop), store_(store) {}

std::optional<ChapterKeeper::CarriedOn> ChapterKeeper::ChooseStart(
    int chapter, const std::string& player, common::ProgramContext& context) {
  const std::optional<std::string> text = store_.Read(player);
  std::string why = text ? "" : store_.problem();
  std::optional<CarriedOn> carried;
  if (text) {
    LeftChapterOrWhy parsed = ParseLeftChapter(*text);
    if (!parsed.left) {
      why = parsed.why;
    } else if (parsed.left->chapter != chapter) {
      return std::nullopt;  // another chapter's, given up when this one is kept
    } else if (parsed.left->player != player) {
      why = "it is player " + parsed.left->player + "'s";
    } else if (const ParsedScript script = ParseScript(parsed.left->recording);
               !script.ok() || !script.exact()) {
      why = script.errors.empty() ? "it holds no recording" : script.errors.front();
    } else {
      carried = CarriedOn{std::move(*parsed.left), RecordedSitting::Of(script.steps)};
    }
  }
  if (!why.empty()) {
    if (context.tell_parent) {
      context.tell_parent("the chapter left in the middle cannot be carried on (" + why +
                          "); it starts from its beginning");
    }
    SayChapterStartsAgain(context, chapter, StartAgainWhy::kNotFoundAgain);
    return std::nullopt;
  }
  if (!carried) return std::nullopt;
  if (AskToCarryOn(context, chapter)) return carried;
  SayChapterStartsAgain(context, chapter, StartAgainWhy::kChosen);
  return std::nullopt;
}

void ChapterKeeper::Run(int dispatch_code, const ProgramRegistry& registry,
                        common::ProgramContext& context) {
  platform::Machine& machine = context.machine;
  const int chapter = dispatch_code - '0';
  const std::string player = PlayerOfBlock(context.handoff);
  std::optional<CarriedOn> carried = ChooseStart(chapter, player, context);
  // The question has gone: the screen is the one the chapter found.
  const LeftChapter start{chapter, player, context.handoff.bytes(), ScreenAtStart::Of(machine), {}};
  for (;;) {
    const auto program = registry.Make(dispatch_code);
    std::string lost;  // why the replay could not carry the chapter on
    try {
      if (carried) {
        const LeftChapter& left = carried->left;
        // The chapter's inputs as they were when it began, then what it was given since.
        context.handoff.Replace(left.block);
        left.screen.Restore(machine);
        machine.keys().Clear();
        replay_ = std::make_unique<ReplayHost>(std::move(carried->sitting));
        replay_->set_loop(&loop_);
        replay_->StandIn();
        replay_given_back_ = false;
        loop_.StandIn(*replay_);
        replay_first_pass_ = loop_.passes();
        BeginRecording(left, machine);
        replay_->GiveFirstKeys(machine);
      } else {
        BeginRecording(start, machine);
      }
      program->Run(context);
    } catch (const platform::StopRunning&) {
      if (!replay_ || replay_->stop() != ReplayHost::Stop::kLeft) {
        StopRecording(machine);  // left in the middle: kept
        throw;
      }
      lost = replay_->failure();
    } catch (const std::exception& error) {
      if (!loop_.standing_in()) {
        StopRecording(machine);
        throw;
      }
      lost = std::string("the chapter stopped with an error: ") + error.what();
    }
    if (loop_.standing_in()) loop_.HandBack();
    if (lost.empty()) {
      // Finished, failed or given up: nothing left in the middle.
      StopRecording(machine);
      store_.Remove(player);
      return;
    }
    // What was kept stays as it was until the chapter's new start is kept.
    closed_ = true;
    StopRecording(machine);
    if (context.tell_parent) {
      context.tell_parent("the chapter left in the middle could not be carried on (" + lost +
                          "); it starts from its beginning");
    }
    machine.speaker() = platform::Speaker{};
    machine.keys().Clear();
    start.screen.Restore(machine);
    SayChapterStartsAgain(context, chapter, StartAgainWhy::kNotFoundAgain);
    start.screen.Restore(machine);
    context.handoff.Replace(start.block);
    carried.reset();
  }
}

void ChapterKeeper::BeginRecording(const LeftChapter& head, platform::Machine& machine) {
  if (!recorder_) {
    observer_before_ = loop_.pass_observer();
    seed_hook_before_ = machine.random().seed_hook();
  }
  store_.Begin(head.player, LeftChapterHead(head));
  recorder_ = std::make_unique<SittingRecorder>(
      [this](const std::string& line) { store_.Append(line); }, loop_);
  recorder_->Attach(machine, loop_);
  loop_.set_pass_observer(this);
  machine.random().set_seed_hook([this](std::uint64_t drawn) {
    const std::uint64_t seed = loop_.standing_in() ? replay_->SeedFor(drawn)
                               : seed_hook_before_ ? seed_hook_before_(drawn)
                                                   : drawn;
    recorder_->Seed(seed);
    return seed;
  });
  // Keys typed before the chapter began are its first.
  std::vector<platform::KeyPress> typed_ahead;
  while (const auto key = machine.keys().Pop()) typed_ahead.push_back(*key);
  for (const platform::KeyPress key : typed_ahead) machine.keys().Push(key);
  flushed_at_s_ = machine.precise_time();
}

void ChapterKeeper::StopRecording(platform::Machine& machine) {
  if (recorder_ && !loop_.standing_in() && !closed_) {
    // Between two passes: the screen is checked as the next pass begins, never now.
    recorder_->WriteSteps();
    store_.Flush();
  }
  closed_ = false;
  if (!recorder_) return;
  loop_.set_pass_observer(observer_before_);
  machine.keys().set_listener({});
  machine.random().set_seed_hook(seed_hook_before_);
  recorder_.reset();
  replay_.reset();
}

void ChapterKeeper::Flush(platform::Machine& machine) {
  // As a pass begins, the screen's checksum last: a replay of what was kept
  // ends on a screen it checks.
  recorder_->CheckNow(machine);
  store_.Flush();
  flushed_at_s_ = machine.precise_time();
}

void ChapterKeeper::PassBegun(platform::Machine& machine, std::uint64_t pass) {
  if (loop_.standing_in()) replay_->PassBegun(machine, pass - replay_first_pass_);
  recorder_->PassBegun(machine, pass);
  if (loop_.standing_in()) return;
  if (replay_ && !replay_given_back_) {
    // Carried on: the new recording, old part and all, replaces the old one.
    replay_given_back_ = true;
    Flush(machine);
  } else if (platform::ClockAhead(flushed_at_s_, machine.precise_time()) >= kFlushEvery_s) {
    Flush(machine);
  }
}

void ChapterKeeper::Closing(std::uint64_t pass) {
  recorder_->Closing(pass);
  store_.Flush();
  closed_ = true;
}

}  // namespace korindel::driver
