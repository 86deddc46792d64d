/*
 * Reads a script, one command to a line, into typed steps, and turns clock readings and dates into
 * text and back. ParseScript takes the lines one by one, SplitLine cuts each into tokens, and
 * ParseStep picks the command and hands its tokens to small readers that give a value or throw
 * LineError. ParseScript catches that error, puts the line number before it and goes on, so one
 * run can report several bad lines. CheckPlaces comes last, for a script that is ok(), and judges
 * the steps by their order.
 */
#include "driver/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "driver/whole_number.h"
#include "machine/code_page_437.h"
#include "machine/typed_keys.h"

namespace korindel::driver {
namespace {

// The quotes themselves are dropped from the text, so quoted is all that tells a text from a bare
// word: number readers refuse a quoted token, and QuotedText refuses a bare one.
struct Token {
  std::string text;
  bool quoted = false;
};

// A line's command was not understood; the message says why.
struct LineError {
  std::string message;
};

// A quoted token ends at its closing quote, so "a"b gives two tokens with no space between them. A
// quote inside a bare word is an ordinary character: a"b is one token.
std::vector<Token> SplitLine(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    Token token;
    if (line[i] == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          token.text += line[i++];
        } else {
          token.text += c;
        }
      }
      if (!closed) throw LineError{"a text in double quotes is not closed"};
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') token.text += line[i++];
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

// UTF-8 as the PC's code page 437, refusing characters the PC cannot show.
std::string ToCodePage437(std::string_view utf8) {
  const std::string bytes = platform::Utf8ToCodePage437(utf8);
  // A character with no place in the code page shows up as a '?' that the script did not write, so
  // the counts differ. A real question mark is counted on both sides and passes.
  if (std::count(bytes.begin(), bytes.end(), '?') != std::count(utf8.begin(), utf8.end(), '?')) {
    throw LineError{"\"" + std::string(utf8) + "\" holds a character the PC cannot show"};
  }
  return bytes;
}

// A wait or a sleep longer than a day is a slip of the script, and would
// keep the run going for ever.
constexpr double kMostSeconds = 24 * 3600.0;

// A number written in decimal ("2", "0.5", "1e3"), read the same in every
// build: the page's library has no from_chars for doubles.
std::optional<double> DecimalNumber(const std::string& text) {
  // strtod alone would also take leading spaces, a plus sign, "inf", "nan" and hexadecimal; the
  // list of characters keeps these out.
  if (text.empty() || text.find_first_not_of("0123456789.eE-") != std::string::npos) {
    return std::nullopt;
  }
  char* stop = nullptr;
  const double value = std::strtod(text.c_str(), &stop);
  // The whole text must be used: "1e3" gives 1000, but "1-2" stops after the 1 and is refused.
  if (stop != text.c_str() + text.size()) return std::nullopt;
  return value;
}

double Seconds(const Token& token) {
  const std::optional<double> number = DecimalNumber(token.text);
  const double value = number.value_or(0.0);
  // A number such as 1e999 passes the character list and comes back from strtod as infinity, so
  // isfinite is needed. Zero is allowed.
  if (token.quoted || !number || !std::isfinite(value) || value < 0) {
    throw LineError{"'" + token.text + "' is not a number of seconds"};
  }
  if (value > kMostSeconds) {
    throw LineError{"'" + token.text + "' seconds is longer than a day (86400 seconds)"};
  }
  return value;
}

// A key pressed more often than this in one line is a slip of the script,
// and would cost gigabytes of keys before the run began.
constexpr int kMostRepeats = 10000;

// Serves the polls step as well as the repeats of a key, so both run from 1 to kMostRepeats. "3x"
// reads as 3 but stops before the end and is refused, and a number too large for int comes back as
// an error.
int Count(const Token& token) {
  int value = 0;
  const char* end = token.text.data() + token.text.size();
  const auto [stop, error] = std::from_chars(token.text.data(), end, value);
  if (token.quoted || error != std::errc() || stop != end || value < 1) {
    throw LineError{"'" + token.text + "' is not a count of 1 or more"};
  }
  if (value > kMostRepeats) {
    throw LineError{"'" + token.text + "' is more than " + std::to_string(kMostRepeats) +
                    " presses of a key"};
  }
  return value;
}

std::uint64_t SeedNumber(const Token& token) {
  std::uint64_t value = 0;
  const char* end = token.text.data() + token.text.size();
  const auto [stop, error] = std::from_chars(token.text.data(), end, value);
  // Zero is a seed like any other. from_chars takes no minus sign for an unsigned type and reports
  // an error past 64 bits, so 18446744073709551616 is refused and does not wrap round to 0.
  if (token.quoted || token.text.empty() || error != std::errc() || stop != end) {
    throw LineError{"'" + token.text +
                    "' is not a seed, a whole number from 0 to 18446744073709551615"};
  }
  return value;
}

// The result refers into args and is good only as long as the tokens are.
const Token& QuotedText(const std::vector<Token>& args, std::string_view command) {
  if (args.empty() || !args[0].quoted) {
    throw LineError{std::string(command) + " needs a text in double quotes"};
  }
  return args[0];
}

// Both bounds are included. The callers run this before they index args, so that a short line
// gives the usage text and no read past the end.
void ArgumentCount(const std::vector<Token>& args, std::size_t least, std::size_t most,
                   std::string_view usage) {
  if (args.size() < least || args.size() > most) {
    throw LineError{"expected: " + std::string(usage)};
  }
}

// A bare word is tried as a key's name first and then as a character. Quotes skip the names, so a
// quoted text must be a single character.
platform::KeyPress KeyOfName(const Token& token) {
  if (!token.quoted) {
    if (const auto named = platform::NamedKey(token.text)) return *named;
  }
  const std::string character = ToCodePage437(token.text);
  // The size is taken after conversion: é is two bytes in UTF-8 but one in the code page, so it
  // counts as one key.
  if (character.size() != 1) throw LineError{"'" + token.text + "' is not a key"};
  return platform::KeyForCharacter(static_cast<std::uint8_t>(character[0]));
}

std::string FileName(const Token& token) {
  const std::filesystem::path path(token.text);
  // The path is compared part by part: "a/../b" is refused, while "a..b" is a plain name and
  // passes.
  const bool climbs =
      std::any_of(path.begin(), path.end(), [](const auto& p) { return p == ".."; });
  if (token.text.empty() || path.is_absolute() || climbs) {
    throw LineError{"'" + token.text + "' is not a file name inside the output directory"};
  }
  return token.text;
}

// The size a shot is shown at: WIDTHxHEIGHT, each 1 to 4096.
void ShotSize(const Token& token, DumpStep& shot) {
  constexpr int kLargest = 4096;
  const std::string_view text = token.text;
  const std::size_t by = text.find('x');
  // "640x480" splits at index 3 into 640 and 480. With no 'x' the width stays empty, and the
  // height is then not tried at all.
  const auto width =
      by == std::string_view::npos ? std::nullopt : WholeNumber(text.substr(0, by), 1, kLargest);
  const auto height = width ? WholeNumber(text.substr(by + 1), 1, kLargest) : std::optional<int>();
  if (token.quoted || !width || !height) {
    throw LineError{"'" + token.text + "' is not a size WIDTHxHEIGHT, each 1 to 4096"};
  }
  // The shot is changed only after both numbers have been accepted.
  shot.width = *width;
  shot.height = *height;
}

std::uint64_t PassNumber(const Token& token) {
  std::uint64_t value = 0;
  const char* end = token.text.data() + token.text.size();
  const auto [stop, error] = std::from_chars(token.text.data(), end, value);
  // Passes start at 1, because 0 stands for what came before the first pass.
  if (token.quoted || token.text.empty() || error != std::errc() || stop != end || value < 1) {
    throw LineError{"'" + token.text + "' is not a pass, a count of 1 or more"};
  }
  return value;
}

double Reading(const Token& token) {
  const auto reading = ParseReading(token.text);
  if (token.quoted || !reading) {
    throw LineError{"'" + token.text + "' is not a clock reading HH:MM:SS.uuuuuu"};
  }
  return *reading;
}

platform::CalendarDate Date(const Token& token) {
  const auto date = ParseDate(token.text);
  if (token.quoted || !date) {
    throw LineError{"'" + token.text + "' is not a day from 1980-01-01 to 2099-12-31 (YYYY-MM-DD)"};
  }
  return *date;
}

std::uint64_t Checksum(const Token& token) {
  std::uint64_t value = 0;
  const char* end = token.text.data() + token.text.size();
  const auto [stop, error] = std::from_chars(token.text.data(), end, value, 16);
  // Exactly 16 digits are asked for, leading zeros included, as ChecksumText writes them. That
  // many always fit in 64 bits, and a 0x in front is refused because from_chars stops at the x.
  if (token.quoted || token.text.size() != 16 || error != std::errc() || stop != end) {
    throw LineError{"'" + token.text + "' is not a checksum of 16 hexadecimal digits"};
  }
  return value;
}

// Passes one then line may hold.
constexpr std::size_t kMostPassesALine = 100;

ClockStep StepOfTheClock(const Token& token) {
  const auto step = ParseClockStep(token.text);
  if (token.quoted || !step) {
    throw LineError{"'" + token.text +
                    "' is not a step of the clock: +MICROSECONDS under a day, t or =READING"};
  }
  return *step;
}

// The steps that only a sitting recorded pass by pass holds.
std::optional<Step> ParseExactStep(const std::string& command, const std::vector<Token>& args) {
  if (command == "exact") {
    ArgumentCount(args, 2, 3, "exact HH:MM:SS.uuuuuu YYYY-MM-DD [=READING]");
    ExactStep exact{Reading(args[0]), Date(args[1])};
    // A reading between two microseconds (a headless run's) follows as its number.
    if (args.size() == 3) {
      const auto reading = ParseExactReading(args[2].text);
      if (args[2].quoted || !reading) {
        throw LineError{"'" + args[2].text + "' is not a reading =0xHEXp+EXPONENT"};
      }
      // The reading in hours and minutes must still be well formed, although this one takes its
      // place.
      exact.reading_s = *reading;
    }
    return exact;
  }
  if (command == "pass") {
    ArgumentCount(args, 1, 2, "pass NUMBER [HH:MM:SS.uuuuuu]");
    PassStep pass{PassNumber(args[0]), std::nullopt};
    if (args.size() == 2) pass.reading_s = Reading(args[1]);
    return pass;
  }
  if (command == "then") {
    ArgumentCount(args, 1, kMostPassesALine, "then +MICROSECONDS|t|=READING ...");
    ThenStep then;
    // One bad step throws and refuses the whole line, so no part of it becomes passes.
    for (const Token& arg : args) then.steps.push_back(StepOfTheClock(arg));
    return then;
  }
  if (command == "date") {
    ArgumentCount(args, 1, 1, "date YYYY-MM-DD");
    return DateStep{Date(args[0])};
  }
  if (command == "polls") {
    ArgumentCount(args, 1, 1, "polls COUNT");
    return PollsStep{Count(args[0])};
  }
  if (command == "voice") {
    ArgumentCount(args, 1, 1, "voice on|off");
    if (args[0].quoted || (args[0].text != "on" && args[0].text != "off")) {
      throw LineError{"'" + args[0].text + "' is not on or off"};
    }
    return VoiceStep{args[0].text == "on"};
  }
  if (command == "check" || command == "finish") {
    ArgumentCount(args, 1, 1, command + " CHECKSUM");
    if (command == "check") return CheckStep{Checksum(args[0])};
    return FinishStep{Checksum(args[0])};
  }
  // An empty result means the command is none of these, and ParseStep goes on looking; a wrong
  // argument has already thrown by then.
  return std::nullopt;
}

// Whether a step has a place in a sitting recorded pass by pass: only what
// the programs were given at their passes, and what was seen of them.
bool BelongsToExactRecording(const Step& step) {
  // ExactStep is left out on purpose of the check: CheckPlaces lets it stand as the first step
  // only, so a second exact further down is refused.
  return std::holds_alternative<PressStep>(step) || std::holds_alternative<SeedStep>(step) ||
         std::holds_alternative<CloseStep>(step) || std::holds_alternative<PassStep>(step) ||
         std::holds_alternative<ThenStep>(step) || std::holds_alternative<DateStep>(step) ||
         std::holds_alternative<PollsStep>(step) || std::holds_alternative<CheckStep>(step) ||
         std::holds_alternative<FinishStep>(step) || std::holds_alternative<VoiceStep>(step);
}

// Keys, seeds and close are missing here because ordinary scripts use them too.
bool OnlyInExactRecording(const Step& step) {
  return std::holds_alternative<ExactStep>(step) || std::holds_alternative<PassStep>(step) ||
         std::holds_alternative<ThenStep>(step) || std::holds_alternative<DateStep>(step) ||
         std::holds_alternative<PollsStep>(step) || std::holds_alternative<CheckStep>(step) ||
         std::holds_alternative<FinishStep>(step) || std::holds_alternative<VoiceStep>(step);
}

Step ParseStep(const std::string& command, const std::vector<Token>& args) {
  if (auto exact = ParseExactStep(command, args)) return *std::move(exact);
  if (command == "wait") {
    ArgumentCount(args, 1, 2, "wait \"TEXT\" [SECONDS]");
    WaitStep wait{ToCodePage437(QuotedText(args, command).text)};
    if (args.size() == 2) wait.limit_s = Seconds(args[1]);
    return wait;
  }
  if (command == "sleep") {
    ArgumentCount(args, 1, 1, "sleep SECONDS");
    return SleepStep{Seconds(args[0])};
  }
  if (command == "ahead") {
    if (args.empty()) throw LineError{"expected: ahead \"TEXT\" [KEY...]"};
    // The true is what sets these keys apart from those of type and key, which leave that member
    // at its default. The text's characters come first, then the named keys in the order written.
    PressStep press{{}, true};
    for (const char c : ToCodePage437(QuotedText(args, command).text)) {
      // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative.
      press.keys.push_back(platform::KeyForCharacter(static_cast<std::uint8_t>(c)));
    }
    for (std::size_t i = 1; i < args.size(); ++i) press.keys.push_back(KeyOfName(args[i]));
    return press;
  }
  if (command == "type") {
    ArgumentCount(args, 1, 1, "type \"TEXT\"");
    PressStep press;
    for (const char c : ToCodePage437(QuotedText(args, command).text)) {
      press.keys.push_back(platform::KeyForCharacter(static_cast<std::uint8_t>(c)));
    }
    return press;
  }
  if (command == "key") {
    ArgumentCount(args, 1, 2, "key NAME [COUNT]");
    const platform::KeyPress key = KeyOfName(args[0]);
    const int count = args.size() == 2 ? Count(args[1]) : 1;
    // The round brackets make `count` copies of one key, all in a single step.
    return PressStep{std::vector<platform::KeyPress>(static_cast<std::size_t>(count), key)};
  }
  if (command == "pace") {
    ArgumentCount(args, 1, 1, "pace SECONDS");
    return PaceStep{Seconds(args[0])};
  }
  if (command == "expect") {
    ArgumentCount(args, 1, 1, "expect \"TEXT\"");
    return ExpectStep{ToCodePage437(QuotedText(args, command).text)};
  }
  if (command == "shot") {
    ArgumentCount(args, 1, 2, "shot NAME [WIDTHxHEIGHT]");
    DumpStep shot{DumpKind::kShot, FileName(args[0])};
    if (args.size() == 2) ShotSize(args[1], shot);
    return shot;
  }
  const std::pair<std::string_view, DumpKind> dumps[] = {{"screen", DumpKind::kScreenText},
                                                         {"pixels", DumpKind::kPixels}};
  for (const auto& [name, kind] : dumps) {
    if (command == name) {
      ArgumentCount(args, 1, 1, std::string(name) + " NAME");
      return DumpStep{kind, FileName(args[0])};
    }
  }
  if (command == "seed") {
    ArgumentCount(args, 1, 1, "seed NUMBER");
    return SeedStep{SeedNumber(args[0])};
  }
  if (command == "listen") {
    ArgumentCount(args, 0, 0, command);
    return ListenStep{};
  }
  if (command == "handoff" || command == "close" || command == "end") {
    ArgumentCount(args, 0, 0, command);
    if (command == "end") return EndStep{};
    if (command == "close") return CloseStep{};
    return HandoffStep{};
  }
  throw LineError{"unknown command '" + command + "'"};
}

// The steps are in their places: a recording pass by pass holds only its
// own steps, passes counting up (what comes before the first pass comes
// as the programs start), and an ordinary script none of them.
void CheckPlaces(ParsedScript& script) {
  // The first step alone decides which of the two sets of rules holds for the whole script.
  const bool exact = script.exact();
  std::uint64_t last_pass = 0;
  for (std::size_t i = 0; i < script.steps.size(); ++i) {
    const ScriptStep& step = script.steps[i];
    std::string error;
    if (!exact && OnlyInExactRecording(step.step)) {
      error = "this step belongs to a recording played pass by pass, which starts with exact";
    } else if (exact && i > 0 && !BelongsToExactRecording(step.step)) {
      error = "this step has no place in a recording played pass by pass";
    } else if (const auto* pass = std::get_if<PassStep>(&step.step)) {
      // A then line moves the count on as well: after pass 5 and a then of three steps the count
      // is 8, so the next pass line must say 9 or more. RecordedSitting::Of needs this order,
      // since it places readings by pass number.
      if (pass->pass <= last_pass) error = "the passes of a recording count up";
      last_pass = pass->pass;
    } else if (const auto* then = std::get_if<ThenStep>(&step.step)) {
      last_pass += then->steps.size();
    }
    if (!error.empty()) script.errors.push_back("line " + std::to_string(step.line) + ": " + error);
  }
}

// Keeps the last two digits only, so 7 gives "07" and 123 gives "23"; the value must not be
// negative.
std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
         static_cast<char>('0' + value % 10);
}

}  // namespace

bool ParsedScript::exact() const {
  return !steps.empty() && std::holds_alternative<ExactStep>(steps.front().step);
}

std::string ReadingText(double reading_s) {
  // Rounding, not cutting, keeps a product that falls just short of a whole microsecond from
  // losing one.
  const auto microseconds =
      static_cast<long long>(std::llround(platform::TimeOfDay(reading_s) * 1e6));
  const long long whole = microseconds / 1000000;
  char fraction[8];
  std::snprintf(fraction, sizeof fraction, "%06lld", microseconds % 1000000);
  // A reading of 3725.5 is 3725500000 microseconds, so whole is 3725 and the text 01:02:05.500000.
  return TwoDigits(static_cast<int>(whole / 3600)) + ":" +
         TwoDigits(static_cast<int>(whole / 60 % 60)) + ":" +
         TwoDigits(static_cast<int>(whole % 60)) + "." + fraction;
}

std::optional<double> ParseReading(std::string_view text) {
  // The length is checked first, so the indexes and the substr calls below stay inside the text.
  if (text.size() != 15 || text[2] != ':' || text[5] != ':' || text[8] != '.') return std::nullopt;
  const auto hours = WholeNumber(text.substr(0, 2), 0, 23);
  const auto minutes = WholeNumber(text.substr(3, 2), 0, 59);
  const auto seconds = WholeNumber(text.substr(6, 2), 0, 59);
  const auto fraction = WholeNumber(text.substr(9, 6), 0, 999999);
  if (!hours || !minutes || !seconds || !fraction) return std::nullopt;
  // Counted in whole microseconds and divided once: the nearest number to
  // the reading written, as the held clock's own rounding gives.
  const long long microseconds =
      ((*hours * 60LL + *minutes) * 60 + *seconds) * 1000000LL + *fraction;
  // The LL in the sum is needed: a day has 86400000000 microseconds, more than a 32-bit int holds.
  return static_cast<double>(microseconds) / 1e6;
}

std::string DateText(const platform::CalendarDate& date) {
  return std::to_string(date.year) + "-" + TwoDigits(date.month) + "-" + TwoDigits(date.day);
}

std::optional<platform::CalendarDate> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = WholeNumber(text.substr(0, 4), 1980, 2099);
  const auto month = WholeNumber(text.substr(5, 2), 1, 12);
  // The last day allowed depends on month and year, so both must be known before DaysInMonth is
  // asked.
  if (!year || !month) return std::nullopt;
  const auto day = WholeNumber(text.substr(8, 2), 1, platform::DaysInMonth(*month, *year));
  if (!day) return std::nullopt;
  return platform::CalendarDate{*day, *month, *year};
}

std::string EscapedForTerminal(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    // Without the cast, a signed char of 0x80 or more would be negative and pass for a control
    // byte. As it is, such bytes go through unchanged and UTF-8 text stays whole.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      // Byte 0x1B gives 1 and 11, written as \x1b.
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  int line_number = 0;
  std::size_t keys = 0;
  while (!text.empty()) {
    // Past these a script is not one a person or a recorded sitting wrote,
    // and holding it would cost the machine's memory before the run began.
    if (script.steps.size() == kMostScriptSteps) {
      // The line about to be read is not counted yet, hence the 1 added to its number.
      script.errors.push_back("line " + std::to_string(line_number + 1) + ": more than " +
                              std::to_string(kMostScriptSteps) + " steps, the most a script has");
      break;
    }
    if (script.errors.size() == kMostScriptErrors) {
      // This message is one more entry on top of the limit, and it ends the reading.
      script.errors.push_back("line " + std::to_string(line_number + 1) +
                              ": too many bad lines; the rest are not read");
      break;
    }
    const auto newline = text.find('\n');
    // When no newline is left, npos makes substr take all that remains, and text becomes empty,
    // which ends the loop.
    std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    ++line_number;
    // Lines may end in CR LF; a CR left on would become part of the last word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto first = line.find_first_not_of(" \t");
    // A '#' starts a comment only as the first character after the indentation; later in a line it
    // is part of a token. Lines that go on from here have at least one token, so tokens[0] exists.
    if (first == std::string_view::npos || line[first] == '#') continue;
    try {
      std::vector<Token> tokens = SplitLine(line);
      if (tokens[0].quoted) throw LineError{"a line starts with a command, not a text"};
      // A copy, because the erase below shifts the arguments down into the command's place.
      const std::string command = tokens[0].text;
      tokens.erase(tokens.begin());
      Step step = ParseStep(command, tokens);
      if (const auto* press = std::get_if<PressStep>(&step)) {
        // The keys of all lines are added up, since many lines within kMostRepeats could still
        // make too many together. The line that passes the limit is not kept.
        keys += press->keys.size();
        if (keys > kMostScriptKeys) {
          script.errors.push_back("line " + std::to_string(line_number) + ": more than " +
                                  std::to_string(kMostScriptKeys) +
                                  " keys in all, the most a script presses");
          break;
        }
      }
      // The step keeps its line number because blank lines, comments and bad lines leave no step,
      // so its index would not tell the line.
      script.steps.push_back({line_number, std::string(line.substr(first)), std::move(step)});
    } catch (const LineError& error) {
      // Messages quote the script's own words, so control bytes in them are shown as text.
      script.errors.push_back("line " + std::to_string(line_number) + ": " +
                              EscapedForTerminal(error.message));
    }
  }
  // A bad line leaves a gap in the steps. If the exact line itself had failed, each pass after it
  // would be reported as out of place.
  if (script.ok()) CheckPlaces(script);
  return script;
}

}  // namespace korindel::driver
