/*
 * Turns a PLAY string into timed notes. ParsePlay takes one command letter at a time and hands it
 * to ReadCommand, which reads the arguments through the same MacroReader and then changes the
 * PlayState or appends a NoteEvent. Commands act in the order written, so a new tempo, octave or
 * length affects only what follows it, in this string and the next. The first command that cannot
 * be read ends the parse, and the notes and state gathered before it are kept.
 */
#include "machine/music/play_macro.h"

#include <cctype>
#include <cmath>

#include "machine/letter_case.h"

namespace korindel::platform {
namespace {

// Semitones of the natural notes above C, A to G.
constexpr int kNaturalSemitone[7] = {9, 11, 0, 2, 4, 5, 7};
constexpr int kNoteNumberOfA440 = 34;
constexpr int kLowestTempo = 32;
constexpr int kHighestTempo = 255;
constexpr int kHighestOctave = 6;
constexpr int kShortestLength = 64;
// Digits beyond this cannot make a valid argument; stop counting there.
constexpr int kNumberCeiling = 100000;

class MacroReader {
 public:
  explicit MacroReader(std::string_view text) : text_(text) {}

  std::size_t position() const { return pos_; }

  // Skips blanks (inside a command) and, between commands, ';' too.
  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  void SkipSeparators() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == ';')) {
      ++pos_;
    }
  }
  bool AtEnd() const { return pos_ >= text_.size(); }

  // Call only while AtEnd is false, as the position is not checked here. The upper case lets
  // commands be written in either case.
  char Next() { return UpperCase(text_[pos_++]); }

  // Blanks are passed over even when the wanted character is not there, so "C # 8" reads like
  // "C#8".
  bool Accept(char wanted) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == wanted) {
      ++pos_;
      return true;
    }
    return false;
  }

  std::optional<int> Number() {
    SkipBlanks();
    if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      return std::nullopt;
    }
    int value = 0;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      // Further digits are consumed but no longer counted, so the value stays below 1000000 and
      // cannot overflow an int.
      if (value < kNumberCeiling) value = value * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    return value;
  }

  int Dots() {
    int dots = 0;
    while (Accept('.')) ++dots;
    return dots;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A missing number and one out of range give the same answer: T alone and T300 both fail.
std::optional<int> NumberIn(MacroReader& reader, int lowest, int highest) {
  const std::optional<int> value = reader.Number();
  if (!value || *value < lowest || *value > highest) return std::nullopt;
  return value;
}

// Dots past this would hold the speaker for more than an hour, and enough
// of them make a note that never ends: such a note is not read.
constexpr double kLongestNote_s = 3600.0;

// The length divides, so it must be at least 1; ReadCommand deals with a written 0 before it calls
// this. At tempo 120 a quarter note lasts 240 / (120 * 4) = 0.5 s, and one dot makes it 0.75 s.
std::optional<double> LengthSeconds(const PlayState& state, int length, int dots) {
  // A whole note is four beats of the tempo.
  const double length_s = 240.0 / (state.tempo * length) * std::pow(1.5, dots);
  if (length_s > kLongestNote_s) return std::nullopt;
  return length_s;
}

double SoundingShare(Articulation articulation) {
  switch (articulation) {
    case Articulation::kLegato:
      return 1.0;
    case Articulation::kStaccato:
      return 0.75;
    case Articulation::kNormal:
      break;
  }
  return 0.875;
}

// The two parts add up to the full length: 0.5 s in normal articulation is 0.4375 s of tone and
// 0.0625 s of silence.
NoteEvent Note(const PlayState& state, double frequency_hz, double length_s) {
  const double sounding_s = length_s * SoundingShare(state.articulation);
  return {frequency_hz, sounding_s, length_s - sounding_s};
}

// The whole length counts as sounding, so waiting for a tune that ends in a rest waits the rest
// out too.
NoteEvent Rest(double length_s) {
  return {0.0, length_s, 0.0};
}

// A sharp or flat that lands on a natural note's neighbour (C-, F-, E#, B#)
// is not a note of the language.
bool AccidentalAllowed(int natural_semitone, int shift) {
  if (shift > 0) return natural_semitone != 4 && natural_semitone != 11;
  if (shift < 0) return natural_semitone != 0 && natural_semitone != 5;
  return true;
}

// Reads one command after its letter; false when it cannot be read.
bool ReadCommand(char command, MacroReader& reader, PlayState& state,
                 std::vector<NoteEvent>& notes) {
  switch (command) {
    case 'T': {
      const auto tempo = NumberIn(reader, kLowestTempo, kHighestTempo);
      if (!tempo) return false;
      state.tempo = *tempo;
      return true;
    }
    case 'O': {
      const auto octave = NumberIn(reader, 0, kHighestOctave);
      if (!octave) return false;
      state.octave = *octave;
      return true;
    }
    case 'L': {
      const auto length = NumberIn(reader, 1, kShortestLength);
      if (!length) return false;
      state.length = *length;
      return true;
    }
    case 'P': {
      const auto length = NumberIn(reader, 0, kShortestLength);
      if (!length) return false;
      const int dots = reader.Dots();
      // P0 is taken and plays nothing.
      if (*length == 0) return true;
      const auto length_s = LengthSeconds(state, *length, dots);
      if (!length_s) return false;
      notes.push_back(Rest(*length_s));
      return true;
    }
    case 'N': {
      const auto number = NumberIn(reader, 0, kHighestNoteNumber);
      if (!number) return false;
      // N takes no length of its own: the current one applies, and the dots lengthen that.
      const auto length_s = LengthSeconds(state, state.length, reader.Dots());
      if (!length_s) return false;
      notes.push_back(*number == 0 ? Rest(*length_s)
                                   : Note(state, NoteFrequencyHz(*number), *length_s));
      return true;
    }
    case '<':
      // At the lowest octave the command is accepted without effect rather than ending the string;
      // '>' does the same at the highest.
      if (state.octave > 0) --state.octave;
      return true;
    case '>':
      if (state.octave < kHighestOctave) ++state.octave;
      return true;
    case 'M': {
      reader.SkipBlanks();
      if (reader.AtEnd()) return false;
      switch (reader.Next()) {
        case 'N':
          state.articulation = Articulation::kNormal;
          return true;
        case 'L':
          state.articulation = Articulation::kLegato;
          return true;
        case 'S':
          state.articulation = Articulation::kStaccato;
          return true;
        case 'B':
          state.background = true;
          return true;
        case 'F':
          state.background = false;
          return true;
        default:
          return false;
      }
    }
    default:
      break;
  }
  if (command < 'A' || command > 'G') return false;
  const int natural = kNaturalSemitone[command - 'A'];
  int shift = 0;
  if (reader.Accept('#') || reader.Accept('+')) {
    shift = 1;
  } else if (reader.Accept('-')) {
    shift = -1;
  }
  // Refusing C- and B# also keeps the number below within the N command's range: B of octave 6 is
  // already 6 * 12 + 11 + 1 = 84.
  if (!AccidentalAllowed(natural, shift)) return false;
  int length = state.length;
  reader.SkipBlanks();
  if (const auto given = reader.Number()) {
    if (*given > kShortestLength) return false;
    // A length of 0 after a note means the current length.
    if (*given > 0) length = *given;
  }
  const auto length_s = LengthSeconds(state, length, reader.Dots());
  if (!length_s) return false;
  // Numbers start at 1, hence the last term: C# in octave 4 is 48 + 0 + 1 + 1 = 50.
  const int number = state.octave * 12 + natural + shift + 1;
  notes.push_back(Note(state, NoteFrequencyHz(number), *length_s));
  return true;
}

}  // namespace

// Twelve steps double the frequency, so note 46 is 880 Hz and note 22 is 220 Hz.
double NoteFrequencyHz(int note_number) {
  return 440.0 * std::exp2((note_number - kNoteNumberOfA440) / 12.0);
}

ParsedPlay ParsePlay(std::string_view macro, PlayState& state) {
  ParsedPlay parsed;
  MacroReader reader(macro);
  for (;;) {
    reader.SkipSeparators();
    if (reader.AtEnd()) break;
    // Taken before the letter is read, so a bad argument is reported at its command: "L4 T999"
    // stops at 3.
    const std::size_t start = reader.position();
    if (!ReadCommand(reader.Next(), reader, state, parsed.notes)) {
      parsed.stopped_at = start;
      break;
    }
  }
  return parsed;
}

}  // namespace korindel::platform
