/*
 * Turns each wait or poll of a program into a pass: voice, sound and picture are brought up to
 * date, the host sleeps until the nearest thing due, the clock is read anew, and events and key
 * repeats fill the key queue before a second refresh. The public waits differ only in what they
 * hand to Pass; a long run of empty key polls ends there too. ReadClockOf switches the host and
 * the clock the program reads together, for the constructor, StandIn and HandBack alike. When the
 * host is closing, Pass throws StopRunning, so the code after a wait may not run.
 */
#include "frontends/common/host_loop.h"

#include <algorithm>
#include <cmath>

#include "machine/pc_polls.h"
#include "machine/stop_running.h"

namespace korindel::platform {

HostLoop::HostLoop(Host& host)
    : own_host_(host),
      host_(&host),
      shifted_(host.time_of_day()),
      picture_(host.monochrome(), host.blinks_cursor_itself()),
      sound_feed_(SoundOut::kSampleRate_hz) {
  ReadClockOf(host);
}

const Clock& HostLoop::TimeOfDaySource() const {
  return standing_in() ? host_->time_of_day() : shifted_;
}

void HostLoop::ReadClockOf(Host& host) {
  // The host is set first because TimeOfDaySource chooses by it. A host whose time does not move
  // by itself is read directly, without the held reading, so a change it makes within a pass shows
  // at once.
  host_ = &host;
  clock_.Hold(TimeOfDaySource());
  machine_clock_ = host.time_moves_by_itself() ? &clock_ : &TimeOfDaySource();
}

void HostLoop::StandIn(Host& stand_in) {
  typematic_.ReleaseAll();
  typed_since_ms_.reset();
  ReadClockOf(stand_in);
}

void HostLoop::HandBack() {
  // The programs' clock carries on from the stand-in's last reading: no
  // timer of theirs sees the time the stand-in did not take.
  const double last_s = machine_clock_->Now();
  // The own host is read without its old shift, so ShiftBy replaces the shift and does not add to
  // it: a last reading of 500 s and a host time of 200 s give 300 s. The last reading must be
  // taken before ReadClockOf changes the clock.
  shifted_.ShiftBy(last_s - own_host_.time_of_day().Now());
  ReadClockOf(own_host_);
  RedrawAll();
}

void HostLoop::Idle(Machine& machine) {
  Pass(machine, Wake::kAtTicks, host_->longest_sleep_ms());
}

void HostLoop::WaitForKey(Machine& machine) {
  Pass(machine, Wake::kKeyAlone, host_->longest_sleep_ms());
}

void HostLoop::IdleUntil(Machine& machine, float due_s) {
  // The added millisecond puts the wake just past the due reading. SleepMs may still cut the sleep
  // short for a blink or a sound feed, so the program has to check the time again.
  const std::optional<double> until_s = SecondsUntilReading(machine_clock_->Now(), due_s);
  if (!until_s || host_->wakes_every_tick()) return Idle(machine);
  Pass(machine, Wake::kKeyAlone, *until_s * 1000.0 + 1.0);
}

int HostLoop::PollPause(Machine& machine, int most_polls) {
  // The PC polled at its own pace: sleep for the polls asked for, or until
  // a key, and count them by the clock's readings before and after, the
  // same rule everywhere, so a replay given the readings counts the same.
  const double start_s = machine_clock_->Now();
  Pass(machine, Wake::kKeyAlone, most_polls * 1000.0 / kPcPollsPerSecond);
  return PcPollsIn(ClockAhead(start_s, machine_clock_->Now()), most_polls);
}

void HostLoop::KeyQueueEmpty(Machine& machine) {
  // Before a script or a test types, as before a child does: the screen is
  // read as the key is wanted.
  if (Narrator* reading = Reading()) reading->KeyWanted(machine.video());
  if (++empty_polls_ >= kPollsPerPass) Idle(machine);
  KeysMayCome(machine, [&] { host_->KeysWanted(machine); });
}

void HostLoop::Pass(Machine& machine, Wake wake, double longest_ms) {
  if (standing_in() && host_->given_all()) HandBack();
  empty_polls_ = 0;
  Refresh(machine);
  // Must follow Refresh: the blink and sound states that SleepMs asks about are renewed there.
  const int sleep_ms = SleepMs(machine, wake, longest_ms);
  sleeping_ = true;
  KeysMayCome(machine, [&] { host_->Sleep(machine, sleep_ms); });
  sleeping_ = false;
  clock_.Hold(TimeOfDaySource());
  // Keys that came during the sleep have already reached the narrator here. A key taken in below
  // stops the voice too, but the program's answer stays the same until the next pass.
  HoldNarrating();
  ++passes_;
  if (observer_ != nullptr) observer_->PassBegun(machine, passes_);
  KeysMayCome(machine, [&] { host_->TakeEvents(*this, machine); });
  // Due comes after TakeEvents, so a key let go in this pass no longer repeats.
  for (const KeyPress key : typematic_.Due(host_->Now_ms())) Type(machine, key);
  if (host_->closing()) {
    if (observer_ != nullptr) observer_->Closing(passes_);
    throw StopRunning{};
  }
  Refresh(machine);
}

int HostLoop::SleepMs(const Machine& machine, Wake wake, double longest_ms) const {
  const double clock_s = machine_clock_->Now();
  const double now_ms = host_->Now_ms();
  double sleep_ms = std::min(longest_ms, host_->longest_sleep_ms());
  if (wake == Wake::kAtTicks) {
    sleep_ms = std::min(sleep_ms, SecondsToNextTick(clock_s) * 1000.0 + 1.0);
  }
  if (host_->shows_pictures()) {
    sleep_ms = std::min(sleep_ms, picture_.NextTurn_ms(machine, now_ms) - now_ms + 1.0);
  }
  if (const auto repeat_ms = typematic_.next_due_ms()) {
    sleep_ms = std::min(sleep_ms, *repeat_ms - now_ms);
  }
  if (const SoundOut* out = host_->sound(); out != nullptr && out->available()) {
    if (const auto feed_s = sound_feed_.NextPump_s(machine.speaker(), clock_s, out->muted())) {
      sleep_ms = std::min(sleep_ms, *feed_s * 1000.0);
    }
  }
  // The next line of the screen goes to the voice when it is done with this one.
  if (narrator_ != nullptr && narrator_->waiting() > 0) {
    sleep_ms = std::min(sleep_ms, kFeedVoice_ms);
  }
  if (const auto edge_s = machine.speaker().SecondsToNextToneEdge(clock_s)) {
    sleep_ms = std::min(sleep_ms, *edge_s * 1000.0 + 0.5);
  }
  // Rounded up so that 0.3 ms still sleeps 1 ms and does not spin; something already overdue, say
  // -2 ms, gives 0.
  return static_cast<int>(std::ceil(std::max(sleep_ms, 0.0)));
}

void HostLoop::Refresh(Machine& machine) {
  if (Narrator* reading = Reading()) reading->Waiting(machine.video(), machine_clock_->Now());
  FeedSound(machine);
  ShowPicture(machine, false);
}

void HostLoop::FeedSound(const Machine& machine) {
  SoundOut* out = host_->sound();
  if (out == nullptr || !out->available()) return;
  const SoundFeed::Step step = sound_feed_.Pump(machine.speaker(), machine_clock_->Now(),
                                                out->queued_s(), out->amplitude(), out->muted());
  // The feed asks for opening only in the step where it starts to want the device, so a failed
  // opening must be reported back to it.
  if (step.open_device && !out->open() && !out->Open()) {
    sound_feed_.DeviceLost();
    return;
  }
  if (!step.samples.empty() && out->open()) out->Queue(step.samples);
  if (step.close_device) out->Close();
}

void HostLoop::ShowPicture(Machine& machine, bool force) {
  if (!host_->shows_pictures()) return;
  if (host_->blinks_cursor_itself()) {
    const CursorMark mark =
        CursorMarkOf(machine.video(), machine.video().graphics() ? 320 : 640, host_->monochrome());
    if (mark != cursor_) {
      cursor_ = mark;
      host_->ShowCursor(mark);
    }
  }
  const PictureWatch::Update update = picture_.Look(machine, host_->Now_ms(), force || redraw_all_);
  if (update.picture == nullptr) return;
  redraw_all_ = false;
  host_->Show(*update.picture, update.changed);
  const double shown_ms = host_->Now_ms();
  if (timings_.first_picture_ms < 0) timings_.first_picture_ms = shown_ms;
  // Only a changed screen answers a key; a blink or cursor turn does not end the measurement.
  if (typed_since_ms_ && update.new_screen) {
    const double latency_ms = shown_ms - *typed_since_ms_;
    ++timings_.keys_shown;
    timings_.total_key_to_picture_ms += latency_ms;
    timings_.longest_key_to_picture_ms = std::max(timings_.longest_key_to_picture_ms, latency_ms);
    typed_since_ms_.reset();
  }
}

void HostLoop::Describe(std::string_view words) {
  if (Narrator* reading = Reading()) reading->Describe(words);
}

void HostLoop::HoldNarrating() {
  // A host that gives its own answer overrides the narrator's state.
  if (const std::optional<bool> told = host_->narrating()) {
    narrating_ = *told;
    return;
  }
  const Narrator* reading = Reading();
  narrating_ = reading != nullptr && reading->saying();
}

Narrator* HostLoop::Reading() const {
  if (narrator_ == nullptr || !narrator_->on() || !host_->voice_heard()) return nullptr;
  return narrator_;
}

void HostLoop::Type(Machine& machine, KeyPress key) {
  // Only the first unanswered key sets the time: keys at 100 and 150 ms with a new screen at 180
  // ms count as one key shown, after 80 ms. A key the queue refuses starts nothing.
  if (machine.keys().Push(key) && !typed_since_ms_) typed_since_ms_ = host_->Now_ms();
}

template <typename Call>
void HostLoop::KeysMayCome(Machine& machine, Call call) {
  const std::size_t keys_before = machine.keys().size();
  call();
  if (machine.keys().size() > keys_before && narrator_ != nullptr) narrator_->KeyPressed();
}

}  // namespace korindel::platform
