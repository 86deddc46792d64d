/*
 * Puts notes on the schedule and makes the program wait for them. Each call goes through Queue,
 * which idles the machine while the queue is full, and the foreground calls then idle until the
 * last note is heard. The schedule moves only with the clock readings passed to it, so a wait ends
 * only if Idle lets the clock advance.
 */
#include "machine/music/speaker.h"

#include "machine/clock.h"
#include "machine/machine.h"

namespace korindel::platform {

void Speaker::Queue(Machine& machine, const NoteEvent& note) {
  schedule_.Observe(machine.precise_time());
  while (!schedule_.HasRoomFor(note, machine.precise_time())) {
    machine.Idle();
    schedule_.Observe(machine.precise_time());
  }
  schedule_.Append(note);
}

void Speaker::WaitUntilHeard(Machine& machine) {
  while (!schedule_.Heard(machine.precise_time())) machine.Idle();
  schedule_.Observe(machine.precise_time());
}

std::vector<NoteEvent> Speaker::Play(Machine& machine, std::string_view macro) {
  ParsedPlay parsed = ParsePlay(macro, play_state_);
  for (const NoteEvent& note : parsed.notes) Queue(machine, note);
  // Tested after the whole string is parsed, so the last MB or MF in it decides for all its notes.
  // A string without notes does not wait, even if earlier ones still play.
  if (!play_state_.background && !parsed.notes.empty()) WaitUntilHeard(machine);
  // A member of a local object is not moved implicitly; without std::move the notes would be
  // copied.
  return std::move(parsed.notes);
}

NoteEvent Speaker::Sound(Machine& machine, double frequency_hz, double duration_ticks) {
  const NoteEvent tone{frequency_hz, duration_ticks / kTicksPerSecond, 0.0};
  if (tone.sounding_s <= 0.0) return {};
  Queue(machine, tone);
  WaitUntilHeard(machine);
  return tone;
}

void Speaker::Beep(Machine& machine) {
  Queue(machine, {kBeepFrequencyHz, kBeepDuration_s, 0.0});
  WaitUntilHeard(machine);
}

int Speaker::QueuedNotes(const Machine& machine) const {
  return schedule_.NotesWaiting(machine.precise_time());
}

void Speaker::WaitUntilQuiet(Machine& machine) {
  WaitUntilHeard(machine);
}

std::optional<double> Speaker::SecondsToNextToneEdge(double clock_s) const {
  const std::vector<ToneSegment> tones = SegmentsBetween(clock_s, clock_s + 1.0);
  if (tones.empty()) return std::nullopt;
  const ToneSegment& next = tones.front();
  const double edge_s = next.start_s > clock_s ? next.start_s : next.start_s + next.duration_s;
  return edge_s - clock_s;
}

}  // namespace korindel::platform
