/*
 * Turns what a sitting gives the programs into script lines while it happens. PassBegun collects
 * one clock step per pass. Keys, seeds, dates, voice turns, checks and the close first have
 * NamePass write the collected steps, so each of these lines stands after the pass it belongs to.
 * Attach connects the loop's passes, the keys and the chance to the recorder, so it has to come
 * before the programs run.
 */
#include "driver/sitting_recorder.h"

#include <cmath>

#include "driver/screen_checksum.h"
#include "driver/script.h"
#include "machine/code_page_437.h"
#include "machine/typed_keys.h"

namespace korindel::driver {

// The key's name is tried first, then a typed character, and last a comment line. A character is
// written as typed only when KeyForCharacter gives back this very key; otherwise a replay would
// press a different one.
std::string ScriptLineForKey(platform::KeyPress key) {
  if (const auto name = platform::NameOfKey(key)) return "key " + *name;
  const std::uint8_t character = key.character;
  const bool printable = character >= 0x20 && character != 0x7F;
  if (printable && platform::KeyForCharacter(character) == key) {
    std::string text = platform::CodePage437ToUtf8(std::string(1, static_cast<char>(character)));
    // Inside the quoted text a bare quote would end it and a bare backslash would start an escape,
    // so each gets a backslash in front.
    if (text == "\"" || text == "\\") text = "\\" + text;
    return "type \"" + text + "\"";
  }
  return "# a key the script cannot give: scan " + std::to_string(key.scan) + ", character " +
         std::to_string(character);
}

SittingRecorder::SittingRecorder(const std::filesystem::path& file, const platform::HostLoop& loop)
    : loop_(loop), file_(std::fopen(file.c_str(), "w"), &std::fclose) {
  if (!file_) {
    problem_ = "cannot write the recording " + file.string();
    return;
  }
  // Set only once the file is open: after a failure out_ stays empty and Line drops whatever it is
  // given.
  out_ = [this](const std::string& line) {
    // Line by line, so a sitting that ends in a crash is still written.
    std::fputs(line.c_str(), file_.get());
    std::fflush(file_.get());
  };
  Begin();
}

SittingRecorder::SittingRecorder(LineOut out, const platform::HostLoop& loop)
    : loop_(loop), out_(std::move(out)) {
  Begin();
}

void SittingRecorder::Begin() {
  first_pass_ = loop_.passes();
  const double reading_s = loop_.clock().Now();
  // The trail starts from the same reading the exact line gives, so the first step counts from
  // where a replay starts.
  trail_ = ReadingTrail(reading_s);
  date_ = loop_.clock().Today();
  Line("# A sitting of Korindel recorded pass by pass, to play again exactly with");
  Line("#   korindel-play --headless --script FILE --clock " +
       ReadingText(std::floor(reading_s)).substr(0, 8) + " --date " + DateText(date_));
  std::string exact = "exact " + ReadingText(reading_s) + " " + DateText(date_);
  // A headless run's reading may lie between two microseconds.
  if (*ParseReading(ReadingText(reading_s)) != reading_s)
    exact += " " + ExactReadingText(reading_s);
  Line(exact);
}

void SittingRecorder::Attach(platform::Machine& machine, platform::HostLoop& loop) {
  machine_ = &machine;
  loop.set_pass_observer(this);
  machine.keys().set_listener([this](platform::KeyPress key) { Key(key); });
  machine.random().set_seed_hook([this](std::uint64_t drawn) {
    Seed(drawn);
    return drawn;
  });
}

void SittingRecorder::NamePass() {
  if (steps_.empty()) return;
  std::string line = "then";
  for (const ClockStep& step : steps_) line += " " + ClockStepText(step);
  Line(line);
  steps_.clear();
  // The steps just written open a new pass in the script, so the polls named for the earlier one
  // no longer count.
  named_polls_ = 0;
}

void SittingRecorder::PassBegun(platform::Machine& machine, std::uint64_t /*pass*/) {
  const platform::Clock& clock = loop_.clock();
  // The step is stored before anything else is looked at, so a NamePass further down already
  // includes this pass.
  steps_.push_back(trail_.StepTo(clock.Now()));
  if (clock.Today() != date_) {
    date_ = clock.Today();
    NamePass();
    Line("date " + DateText(date_));
  }
  // The voice is an input too: a menu waits while it speaks.
  if (loop_.Narrating() != voice_) {
    voice_ = loop_.Narrating();
    NamePass();
    Line(voice_ ? "voice on" : "voice off");
  }
  if (PassNow() % kPassesPerCheck == 0) {
    // Check writes the waiting steps itself, which is why the line-length test is only an
    // alternative to it.
    Check(machine);
  } else if (steps_.size() >= kPassesPerLine || !next_pass_keys_.empty()) {
    NamePass();
  }
  for (const platform::KeyPress key : next_pass_keys_) WriteKey(key);
  next_pass_keys_.clear();
}

void SittingRecorder::Check(const platform::Machine& machine) {
  NamePass();
  Line("check " + ChecksumText(ScreenChecksum(machine)));
}

void SittingRecorder::Closing(std::uint64_t /*pass*/) {
  if (machine_ != nullptr) Check(*machine_);
  NamePass();
  Line("close");
}

void SittingRecorder::Key(platform::KeyPress key) {
  // While the host sleeps the pass is over, so the key waits and PassBegun writes it after the
  // next pass's step.
  if (loop_.sleeping()) {
    next_pass_keys_.push_back(key);
  } else {
    WriteKey(key);
  }
}

void SittingRecorder::WriteKey(platform::KeyPress key) {
  NamePass();
  // A key typed as the program asked for one comes after the polls that asked.
  if (loop_.empty_polls() != named_polls_) {
    named_polls_ = loop_.empty_polls();
    Line("polls " + std::to_string(named_polls_));
  }
  Line(ScriptLineForKey(key));
}

void SittingRecorder::Seed(std::uint64_t seed) {
  // A replay gives the seeds in order, whenever drawn.
  NamePass();
  Line("seed " + std::to_string(seed));
}

void SittingRecorder::Finish(const platform::Machine& machine) {
  NamePass();
  Line("finish " + ChecksumText(ScreenChecksum(machine)));
}

void SittingRecorder::Line(const std::string& text) {
  if (out_) out_(text + "\n");
}

}  // namespace korindel::driver
