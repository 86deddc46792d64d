#pragma once

#include <cstdint>
#include <optional>

#include "frontends/common/host.h"
#include "frontends/common/picture_watch.h"
#include "frontends/common/sound_feed.h"
#include "frontends/common/typematic.h"
#include "machine/clock.h"
#include "machine/machine.h"
#include "speech/narrator.h"

namespace korindel::platform {

// Looks on at each pass of the loop, as a recorder of a sitting or a replay
// of one does: what a program does depends only on what its passes gave it.
class PassObserver {
 public:
  virtual ~PassObserver() = default;
  // Pass `pass` has begun: the machine's clock holds the reading of the
  // pass and the screen is as the program left it. The keys of the pass
  // come after this.
  virtual void PassBegun(Machine& machine, std::uint64_t pass) = 0;
  // The window or the page is being closed at this pass.
  virtual void Closing(std::uint64_t /*pass*/) {}
};

// Figures a run can report about itself, in milliseconds of the host's time.
struct HostTimings {
  double first_picture_ms = -1.0;  // from the host's start, -1 before it
  int keys_shown = 0;              // key presses followed by a changed picture
  double longest_key_to_picture_ms = 0.0;
  double total_key_to_picture_ms = 0.0;
};

// The one loop under every front end. Each time a program waits or polls,
// a pass of it brings the host's picture and sound up to date, sleeps
// until the next thing that is due (a key, the timer's tick, a blink or
// cursor turn, a key repeat, a feed of sound, a tone's edge, the voice's
// next line), reads the machine's clock once and holds that reading for
// the pass, and takes the host's events in. The window, the page and a
// headless run differ only in their Host, so the answer line blinks at the
// same pace in each and a replay sees what the window saw.
class HostLoop : public FrontEnd {
 public:
  // Polls of an empty key queue without a pass in between that count as a
  // pass, so that a loop that never idles still sees time move.
  static constexpr int kPollsPerPass = 10000;
  // How often a voice that has finished a line is given the next.
  static constexpr double kFeedVoice_ms = 10.0;

  explicit HostLoop(Host& host);

  const Clock& clock() const override { return *machine_clock_; }
  void Idle(Machine& machine) override;
  void WaitForKey(Machine& machine) override;
  void IdleUntil(Machine& machine, float due_s) override;
  int PollPause(Machine& machine, int most_polls) override;
  void KeyQueueEmpty(Machine& machine) override;
  bool monochrome_display() const override { return own_host_.monochrome(); }
  // Held for the pass as the clock's reading is: the voice ends when it
  // will, but the program sees it end at a pass, as a recording can say.
  bool Narrating() const override { return narrating_; }
  void Describe(std::string_view words) override;

  // Keys as the host hands them in: a key typed; a key held down since
  // since_ms, which repeats at the PC's pace until let go (key_id tells the
  // physical key); a key let go, and the host losing the keyboard.
  void Type(Machine& machine, KeyPress key);
  void Hold(int key_id, KeyPress key, double since_ms) { typematic_.Press(key_id, key, since_ms); }
  void Release(int key_id) { typematic_.Release(key_id); }
  void ReleaseAll() { typematic_.ReleaseAll(); }

  // The voice that reads the screens aloud; not owned, may be absent.
  void set_narrator(Narrator* narrator) { narrator_ = narrator; }
  Narrator* narrator() const { return narrator_; }
  // The narrator, when it is to speak now: on, and the voice heard.
  Narrator* Reading() const;
  // Sound that plays with the speaker's (the voice); not owned.
  void MixIn(SampleSource* source) { sound_feed_.MixIn(source); }

  // The host's picture was lost (resized, uncovered): the next pass shows it whole.
  void RedrawAll() { redraw_all_ = true; }
  // Shows the whole picture as it is now (for a test of the display).
  void ShowNow(Machine& machine) { ShowPicture(machine, true); }
  const HostTimings& timings() const { return timings_; }
  // Passes made since the loop began.
  std::uint64_t passes() const { return passes_; }
  // Polls of an empty key queue since the last pass: a key a script or a
  // test types as the program asks for one comes after this many.
  int empty_polls() const { return empty_polls_; }
  // The host is sleeping between two passes: a key that comes now (a
  // headless script's, at its tick) belongs to the next pass.
  bool sleeping() const { return sleeping_; }
  // Not owned; nothing to stop looking on.
  void set_pass_observer(PassObserver* observer) { observer_ = observer; }
  PassObserver* pass_observer() const { return observer_; }

  // Another host gives the passes until it has given all it had (a replay
  // of the first part of a sitting, run without picture or sound); then
  // the loop's own host takes over, its clock moved to carry on from the
  // stand-in's last reading.
  void StandIn(Host& stand_in);
  bool standing_in() const { return host_ != &own_host_; }
  // The own host takes over now (a stand-in that cannot go on).
  void HandBack();

 private:
  enum class Wake { kAtTicks, kKeyAlone };
  void Pass(Machine& machine, Wake wake, double longest_ms);
  int SleepMs(const Machine& machine, Wake wake, double longest_ms) const;
  void Refresh(Machine& machine);
  void ShowPicture(Machine& machine, bool force);
  void FeedSound(const Machine& machine);
  void HoldNarrating();
  // Runs a call of the host that may put keys in the queue: a key for the
  // game stops the voice at once.
  template <typename Call>
  void KeysMayCome(Machine& machine, Call call);

  // The host's time of day, moved by what a stand-in's passes took.
  class ShiftedClock final : public Clock {
   public:
    explicit ShiftedClock(const Clock& source) : source_(source) {}
    double Now() const override { return TimeOfDay(source_.Now() + shift_s_); }
    CalendarDate Today() const override { return source_.Today(); }
    void ShiftBy(double shift_s) { shift_s_ = shift_s; }

   private:
    const Clock& source_;
    double shift_s_ = 0.0;
  };
  // The time of day the machine's clock is read from: the stand-in's, or
  // the own host's moved by what a stand-in's passes took.
  const Clock& TimeOfDaySource() const;
  void ReadClockOf(Host& host);

  Host& own_host_;
  Host* host_;  // the own host, or one standing in for it
  ShiftedClock shifted_;
  HeldClock clock_;
  const Clock* machine_clock_;  // the held reading, or a virtual host's own clock
  PictureWatch picture_;
  CursorMark cursor_;  // as a host that blinks it shows it
  SoundFeed sound_feed_;
  Typematic typematic_;
  Narrator* narrator_ = nullptr;
  bool narrating_ = false;
  bool redraw_all_ = false;
  std::optional<double> typed_since_ms_;  // the first key the screen has not answered yet
  int empty_polls_ = 0;
  bool sleeping_ = false;
  std::uint64_t passes_ = 0;
  PassObserver* observer_ = nullptr;
  HostTimings timings_;
};

}  // namespace korindel::platform
