#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace korindel::platform {

// How much of its length a note sounds: MN 7/8, ML all of it, MS 3/4.
enum class Articulation { kNormal, kLegato, kStaccato };

// What one PLAY string leaves behind for the next: tempo (quarter notes a
// minute), octave, note length, articulation and foreground/background.
struct PlayState {
  int tempo = 120;
  int octave = 4;
  int length = 4;
  Articulation articulation = Articulation::kNormal;
  bool background = false;
};

// One note or pause: it sounds for sounding_s, then the speaker is quiet
// for silent_s. A pause has frequency 0 and no silent part.
struct NoteEvent {
  double frequency_hz = 0.0;
  double sounding_s = 0.0;
  double silent_s = 0.0;

  bool operator==(const NoteEvent&) const = default;
};

struct ParsedPlay {
  std::vector<NoteEvent> notes;
  // Where a character the language does not know stopped the string.
  std::optional<std::size_t> stopped_at;
};

// The N command's notes: N1 is C of octave 0, N84 is B of octave 6; N0 is a
// rest. A of octave 2 (N34) is 440 Hz, equal temperament.
inline constexpr int kHighestNoteNumber = 84;
double NoteFrequencyHz(int note_number);

// Reads a string of the PLAY music language: T, O, L, P, N, A-G with #, +
// or -, dots (each one half as long again), ML, MN, MS, MB, MF, < and >;
// blanks and ';' are skipped. The state carries over to the next string. A
// character it cannot read ends the string there: the notes before it
// still play, and nothing after it. So does a note or pause whose dots
// would make it last more than an hour.
ParsedPlay ParsePlay(std::string_view macro, PlayState& state);

}  // namespace korindel::platform
