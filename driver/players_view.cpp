/*
 * Shows a parent the player file as a table or as JSON, with the chapters left in the middle and
 * the recent problems. RunPlayersCommand parses the arguments, settles on a folder, reads
 * everything from it, and then chooses the output and exit code by the kind of snapshot it got.
 * Both formats start from the same Reading, which turns raw records into facts once, so they agree
 * on who counts as a player and which scores exist. The rest are small text helpers that keep no
 * state.
 */
#include "driver/players_view.h"

#include <algorithm>
#include <cstdio>

#include "driver/problem_log.h"
#include "machine/code_page_437.h"
#include "state/player_file.h"

namespace korindel::driver {
namespace fs = std::filesystem;
using state::PlayerFileSnapshot;
using state::PlayerRecord;

namespace {

constexpr int kChapters = 4;
// The value of chapters_done once the whole game is over. It lies one above kChapters, so a
// finished player also passes every "at least this chapter" test.
constexpr int kGameFinished = 5;

// One player as a parent reads it, every value already in words.
struct PlayerFacts {
  int record = 0;
  std::string name;  // UTF-8
  int age = 0;
  std::string boy_or_girl;
  int level = 0;
  int chapters_done = 0;
  bool finished = false;
  bool chapter_one_done = false;
  std::optional<int> scores[kChapters] = {};  // chapters two to four; [0] unused
  int capital = 0;
  std::optional<int> final_score;  // hundredths of a percent, once the game is finished
};

// A result field as the game left it: two blanks, 8224 as a number, are a
// field nobody has written yet, so a chapter not played rather than a score.
std::optional<int> Written(int value) {
  if (value == PlayerRecord::kUntouched) return std::nullopt;
  return value;
}

// A score is taken over only when chapters_done says that the chapter is finished, whatever its
// field holds. With chapters_done at 3, chapters two and three get their scores and chapter four
// stays empty. Even then the field goes through Written, so one still blank shows as no score
// instead of 8224.
PlayerFacts FactsOf(const PlayerRecord& record, int number) {
  PlayerFacts facts;
  facts.record = number;
  facts.name = platform::CodePage437ToUtf8(state::TrimmedName(record.player_name()));
  facts.age = record.age();
  facts.boy_or_girl = record.sex() == 'M' ? "boy" : "girl";
  facts.level = record.level();
  facts.chapters_done = record.chapters_done();
  facts.finished = facts.chapters_done == kGameFinished;
  facts.chapter_one_done = facts.chapters_done >= 1;
  // Chapter n sits at index n - 1. The 0 only fills the place of chapter one, which has no score,
  // and the loop below starts at 2 to pass it by.
  const int scores[kChapters] = {0, record.chapter_two_score(), record.chapter_three_score(),
                                 record.chapter_four_score()};
  for (int chapter = 2; chapter <= kChapters; ++chapter) {
    if (facts.chapters_done >= chapter) facts.scores[chapter - 1] = Written(scores[chapter - 1]);
  }
  facts.capital = record.capital();
  if (facts.finished) facts.final_score = Written(record.final_score());
  return facts;
}

// The records of one snapshot sorted into players and the rest, both in file order. The rest keep
// only their numbers, for the notes and the JSON.
struct Reading {
  std::vector<PlayerFacts> players;
  std::vector<int> other_records;  // record numbers that hold no player
};

Reading ReadingOf(const PlayerFileSnapshot& snapshot) {
  Reading reading;
  for (std::size_t i = 0; i < snapshot.records.size(); ++i) {
    // Record numbers count from 1, and records without a player use up a number too, so a player's
    // number is the place in the file and not in the table.
    const int number = static_cast<int>(i) + 1;
    if (state::LooksLikeAPlayer(snapshot.records[i])) {
      reading.players.push_back(FactsOf(snapshot.records[i], number));
    } else {
      reading.other_records.push_back(number);
    }
  }
  return reading;
}

// The minus goes before the pound sign, so -50 gives "-£50" and not "£-50".
std::string Pounds(int amount) {
  return (amount < 0 ? "-£" : "£") + std::to_string(amount < 0 ? -amount : amount);
}

// Hundredths as a decimal with two places: 8224 is "82.24".
std::string Hundredths(int value) {
  // The sign is taken off first and printed on its own, because whole / 100 loses it for small
  // values: -5 would give 0 before the point, but comes out as "-0.05".
  const int whole = value < 0 ? -value : value;
  char text[16];
  std::snprintf(text, sizeof text, "%s%d.%02d", value < 0 ? "-" : "", whole / 100, whole % 100);
  return text;
}

std::string ChaptersDoneText(const PlayerFacts& facts) {
  if (facts.finished) return "finished";
  return std::to_string(facts.chapters_done) + " of 4";
}

// Characters on the screen, not bytes: a name or a pound sign in UTF-8.
std::size_t Width(const std::string& text) {
  // In UTF-8 every byte of a character after its first has the top bits 10, so counting the other
  // bytes counts characters. "£" is two bytes, C2 A3, and only C2 is counted. Padding by bytes
  // would push the columns out of line.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Columns padded to their widest cell; text to the left, numbers to the right.
std::string TableText(const std::vector<std::vector<std::string>>& rows,
                      const std::vector<bool>& right_aligned) {
  // There is one width for each alignment flag, so no row may have more cells than right_aligned
  // has entries; a longer one would index past the end.
  std::vector<std::size_t> widths(right_aligned.size(), 0);
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string padding(widths[c] - Width(row[c]), ' ');
      line += c == 0 ? "" : "  ";
      line += right_aligned[c] ? padding + row[c] : row[c] + padding;
    }
    // Drops the padding at the end of the line, as when the final score is blank. For a line of
    // blanks alone the search gives npos, and npos + 1 wraps to 0, which clears the line.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

// Both notes are left out when there is nothing to tell, so an ordinary file gives an empty string
// and PlayersTable adds no blank line for it.
std::string NotesAfter(const Reading& reading, const PlayerFileSnapshot& snapshot) {
  std::string notes;
  for (const int number : reading.other_records) {
    notes += "Record " + std::to_string(number) +
             " holds no player the game could have written; the game leaves it as it is.\n";
  }
  if (snapshot.stray_bytes > 0) {
    notes += "The file ends in " + std::to_string(snapshot.stray_bytes) +
             " bytes that make no whole record; the game ignores them.\n";
  }
  return notes;
}

// Whose a chapter left in the middle is, in the table's words.
std::string WhoseChapter(const LeftChapterFound& found, const Reading& reading) {
  if (found.player == "champion") return "the Champion";
  for (const PlayerFacts& facts : reading.players) {
    // The player is kept as text, so the record number is turned into text to compare. With no
    // match, as when the file is empty, the chapter is still listed under its bare record number.
    if (std::to_string(facts.record) == found.player) {
      return facts.name + " (record " + found.player + ")";
    }
  }
  return "record " + found.player;
}

std::string LeftChaptersText(const std::vector<LeftChapterFound>& left, const Reading& reading) {
  std::string text;
  for (const LeftChapterFound& found : left) {
    const std::string whose = WhoseChapter(found, reading);
    // The presence of a chapter number decides between the two sentences; why_not is used only in
    // the second. A known date comes between commas, and an unknown one leaves the sentence whole
    // without it.
    if (found.chapter) {
      text += "Chapter " + std::to_string(*found.chapter) + " of " + whose +
              (found.begun_on.empty() ? "" : ", begun on " + found.begun_on + ",") +
              " was left in the middle: at the next sign-in the game offers to carry on from "
              "there.\n";
    } else {
      text += "A chapter of " + whose +
              " was left in the middle, but the game cannot carry it on (" + found.why_not +
              "): it starts that chapter from its beginning.\n";
    }
  }
  return text;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // The cast in the test above matters where char is signed: the bytes of "£" would be
      // negative, fall below 0x20 and be escaped one by one. As unsigned they are copied
      // unchanged, which keeps the UTF-8 whole.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string JsonNumberOrNull(const std::optional<int>& value) {
  return value ? std::to_string(*value) : "null";
}

// The final score goes in without quotes, as the text from Hundredths, such as 82.24, is already a
// JSON number. Missing scores become null, so a reader can tell them from a score of 0.
std::string JsonPlayer(const PlayerFacts& facts) {
  return "{\"record\": " + std::to_string(facts.record) + ", \"name\": " + JsonString(facts.name) +
         ", \"age\": " + std::to_string(facts.age) + ", \"boy_or_girl\": \"" + facts.boy_or_girl +
         "\", \"level\": " + std::to_string(facts.level) +
         ", \"chapters_done\": " + std::to_string(std::min(facts.chapters_done, kChapters)) +
         ", \"finished\": " + (facts.finished ? "true" : "false") +
         ", \"chapter_one_done\": " + (facts.chapter_one_done ? "true" : "false") +
         ", \"chapter_two_score\": " + JsonNumberOrNull(facts.scores[1]) +
         ", \"chapter_three_score\": " + JsonNumberOrNull(facts.scores[2]) +
         ", \"chapter_four_score\": " + JsonNumberOrNull(facts.scores[3]) +
         ", \"capital\": " + std::to_string(facts.capital) + ", \"final_score_percent\": " +
         (facts.final_score ? Hundredths(*facts.final_score) : "null") + "}";
}

// An empty date or reason becomes null, and can_carry_on follows from whether there is a chapter
// number.
std::string JsonLeftChapter(const LeftChapterFound& found) {
  return "{\"player\": " + JsonString(found.player) +
         ", \"chapter\": " + JsonNumberOrNull(found.chapter) +
         ", \"begun_on\": " + (found.begun_on.empty() ? "null" : JsonString(found.begun_on)) +
         ", \"can_carry_on\": " + (found.chapter ? "true" : "false") +
         ", \"why_not\": " + (found.why_not.empty() ? "null" : JsonString(found.why_not)) + "}";
}

// What the game told of lately, from the data folder's log; "" when nothing.
std::string ProblemsText(const std::vector<std::string>& lines) {
  if (lines.empty()) return {};
  std::string text =
      std::string("\nWhat went wrong lately, as the game noted it in ") + kProblemLogName + ":\n";
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

}  // namespace

// Options may come in any order, and a repeated --dir replaces the earlier one. On an error the
// command is absent and the message set; otherwise the message is empty.
PlayersCommandOrError ParsePlayersCommand(const std::vector<std::string_view>& args) {
  PlayersCommand command;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--players") continue;
    if (arg == "--json") {
      command.json = true;
    } else if (arg == "--dir") {
      // The end is tested first, so args[i + 1] is read only when it exists. An empty value is
      // refused here, before it can become an empty path.
      if (i + 1 == args.size() || args[i + 1].empty())
        return {std::nullopt, "--dir needs a directory"};
      command.data_directory = fs::path(args[++i]);
    } else {
      return {std::nullopt, "unknown argument '" + std::string(arg) + "'"};
    }
  }
  return {command, {}};
}

std::string PlayersTable(const PlayerFileSnapshot& snapshot, const fs::path& file,
                         const std::vector<LeftChapterFound>& left) {
  const Reading reading = ReadingOf(snapshot);
  const std::size_t count = reading.players.size();
  std::string text = std::to_string(count) + (count == 1 ? " player" : " players") + " in " +
                     file.string() + "\n\n";
  // The headings are the first row, so they count towards the column widths. Headings, the cells
  // pushed below and the alignment flags must stay the same in number and order.
  std::vector<std::vector<std::string>> rows = {{"No", "Name", "Age", "Boy/girl", "Level",
                                                 "Chapters done", "One", "Two", "Three", "Four",
                                                 "Capital", "Final score"}};
  for (const PlayerFacts& facts : reading.players) {
    std::vector<std::string> row = {std::to_string(facts.record),
                                    facts.name,
                                    std::to_string(facts.age),
                                    facts.boy_or_girl,
                                    std::to_string(facts.level),
                                    ChaptersDoneText(facts),
                                    facts.chapter_one_done ? "done" : "-"};
    for (int chapter = 2; chapter <= kChapters; ++chapter) {
      const auto& score = facts.scores[chapter - 1];
      row.push_back(score ? std::to_string(*score) : "-");
    }
    row.push_back(Pounds(facts.capital));
    // Blank rather than "-", both for a game not finished and for a final score the game has not
    // written.
    row.push_back(facts.final_score ? Hundredths(*facts.final_score) + "%" : "");
    rows.push_back(std::move(row));
  }
  text +=
      TableText(rows, {true, false, true, false, true, false, true, true, true, true, true, true});
  text += kPlayersColumns;
  const std::string notes = NotesAfter(reading, snapshot) + LeftChaptersText(left, reading);
  return notes.empty() ? text : text + "\n" + notes;
}

std::string PlayersJson(const PlayerFileSnapshot& snapshot, const fs::path& file,
                        const std::vector<LeftChapterFound>& left) {
  const Reading reading = ReadingOf(snapshot);
  std::string json = "{\"file\": " + JsonString(file.string()) + ", \"players\": [";
  for (std::size_t i = 0; i < reading.players.size(); ++i) {
    json += (i == 0 ? "\n  " : ",\n  ") + JsonPlayer(reading.players[i]);
  }
  // With players, the bracket closes on a line of its own after the last of them; with none, the
  // list stays "[]".
  json += reading.players.empty() ? "]" : "\n]";
  json += ", \"records_without_a_player\": [";
  for (std::size_t i = 0; i < reading.other_records.size(); ++i) {
    json += (i == 0 ? "" : ", ") + std::to_string(reading.other_records[i]);
  }
  json += "], \"left_in_the_middle\": [";
  for (std::size_t i = 0; i < left.size(); ++i) {
    json += (i == 0 ? "" : ", ") + JsonLeftChapter(left[i]);
  }
  json += "], \"stray_bytes\": " + std::to_string(snapshot.stray_bytes) + "}\n";
  return json;
}

// Messages for a failure go to err and the players to out, so output sent to a file holds no error
// text.
int RunPlayersCommand(const std::vector<std::string_view>& args, const Environment& environment,
                      const RunOutput& output) {
  const PlayersCommandOrError parsed = ParsePlayersCommand(args);
  if (!parsed.command) {
    output.err("korindel-play: " + parsed.error + "\n" + std::string(kPlayersUsage));
    return kPlayersBadCommand;
  }
  // A folder given with --dir comes before the default one, which may itself be absent when the
  // environment gives no home.
  const auto directory = parsed.command->data_directory ? parsed.command->data_directory
                                                        : DefaultDataDirectory(environment);
  if (!directory) {
    output.err("korindel-play: no home directory to find the players in; give --dir DIR\n");
    return kPlayersNone;
  }
  std::error_code error;
  // With the error code, a folder that cannot be examined counts as not there instead of throwing.
  if (!fs::is_directory(*directory, error)) {
    output.err(parsed.command->data_directory
                   ? "There is no folder " + directory->string() +
                         ": check the folder given with --dir.\n"
                   : "There is no data folder " + directory->string() +
                         " yet: nobody has played the game as this user.\n");
    return kPlayersNone;
  }
  const fs::path file = *directory / state::PlayerFile::kFileName;
  const PlayerFileSnapshot snapshot = state::ReadPlayerFileSnapshot(file);
  // The log and the left chapters are read before the kind is looked at, because a missing or
  // damaged player file is when a parent most needs the log.
  const std::string problems = ProblemsText(ReadProblemLog(*directory));
  const std::vector<LeftChapterFound> left = FindLeftChapters(*directory);
  using Kind = PlayerFileSnapshot::Kind;
  switch (snapshot.kind) {
    case Kind::kMissing:
      output.err("There is no player file at " + file.string() +
                 ": nobody has played the game with this data directory yet.\n" + problems);
      return kPlayersNone;
    case Kind::kUnreadable:
      output.err("korindel-play: cannot read " + file.string() + ": " + snapshot.problem + "\n" +
                 problems);
      return kPlayersNone;
    case Kind::kNotPlayerFile:
      output.err(file.string() +
                 " is not a player file of this game: it holds no player's record.\n" + problems);
      return kPlayersNone;
    case Kind::kEmpty:
      // An empty file is a good answer, not a failure. JSON was promised as an object, so with
      // --json it goes on to PlayersJson below instead of printing this sentence.
      if (!parsed.command->json) {
        output.out("The player file " + file.string() + " is empty: nobody has signed in yet.\n" +
                   LeftChaptersText(left, Reading{}) + problems);
        return kPlayersShown;
      }
      break;
    case Kind::kPlayers:
      break;
  }
  if (parsed.command->json) {
    output.out(PlayersJson(snapshot, file, left));
    // The log stays out of the JSON a spreadsheet reads; a person still sees it.
    if (!problems.empty()) output.err(problems);
  } else {
    output.out(PlayersTable(snapshot, file, left) + problems);
  }
  return kPlayersShown;
}

}  // namespace korindel::driver
