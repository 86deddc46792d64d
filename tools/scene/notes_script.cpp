/*
 * Performs music statements on the virtual PC's speaker and lists the notes they gave as text. Run
 * hands over lines, RunLine splits each into statements, and RunStatement parses one and plays it.
 * An empty string means success at each level, and the first error ends the line. Notes pile up in
 * the object, so a second Run adds to the first.
 */
#include "tools/scene/notes_script.h"

#include <cstdio>

#include "tools/scene/statement_reader.h"

namespace korindel::scene {

std::string NotesScript::Run(std::string_view text) {
  return RunNumberedLines(text, [this](std::string_view line) { return RunLine(line); });
}

std::string NotesScript::RunLine(std::string_view line) {
  for (std::string_view statement : Statements(line)) {
    if (std::string error = RunStatement(statement); !error.empty()) return error;
  }
  return {};
}

std::string NotesScript::RunStatement(std::string_view statement) {
  Arguments args(statement);
  if (args.AtEnd() || args.AcceptWord("REM")) return {};
  platform::Speaker& speaker = machine_.speaker();
  if (args.AcceptWord("PLAY")) {
    const auto macro = args.String();
    if (!macro) return "PLAY needs a string";
    for (const auto& note : speaker.Play(machine_, *macro)) notes_.push_back(note);
  } else if (args.AcceptWord("SOUND")) {
    const auto frequency_hz = args.Number();
    // Without the comma the duration stays empty, so SOUND 440 is refused before the speaker is
    // touched.
    const auto duration_ticks = args.Accept(',') ? args.Number() : std::nullopt;
    if (!frequency_hz || !duration_ticks) return "SOUND needs a frequency and a duration";
    const platform::NoteEvent tone = speaker.Sound(machine_, *frequency_hz, *duration_ticks);
    // A tone with no sounding time leaves no entry in the listing.
    if (tone.sounding_s > 0.0) notes_.push_back(tone);
  } else if (args.AcceptWord("BEEP")) {
    speaker.Beep(machine_);
    notes_.push_back({platform::Speaker::kBeepFrequencyHz, platform::Speaker::kBeepDuration_s});
  } else {
    return "not a music statement";
  }
  // Checked last, so a statement with trailing text has already added its notes when the error is
  // returned.
  return args.AtEnd() ? std::string{} : "unexpected text after the statement";
}

std::string NotesScript::NoteListing() const {
  std::string listing;
  char line[96];
  for (const auto& note : notes_) {
    std::snprintf(line, sizeof line, "%.3f %.6f %.6f\n", note.frequency_hz, note.sounding_s,
                  note.silent_s);
    listing += line;
  }
  return listing;
}

}  // namespace korindel::scene
