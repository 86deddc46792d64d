/*
 * Turns screen rows in code page 437 into English a voice can read. ReadablePieces cuts a row into
 * trimmed texts, and ForTheEar rewrites one such text through a chain of small passes, each taking
 * the string the last one made. The passes share no state but depend on their order, since some
 * look for signs that others remove or add. Text stays in code page 437, one byte a character,
 * until the last step makes it UTF-8. NumberInWords also serves the number rules that run as the
 * first rewriting pass.
 */
#include "speech/spoken_text.h"

#include <algorithm>
#include <array>

#include "machine/code_page_437.h"
#include "speech/numbers_for_the_ear.h"

namespace korindel::platform {
namespace {

constexpr std::array<std::string_view, 20> kUnits = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; 0 and 1 are empty because numbers below 20 are taken from kUnits.
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// 1 to 999, the British way: "three hundred and five".
std::string BelowAThousand(int number) {
  std::string words;
  if (number >= 100) {
    words = std::string(kUnits[static_cast<std::size_t>(number / 100)]) + " hundred";
    number %= 100;
    // A round hundred stops here, or 300 would become "three hundred and zero".
    if (number == 0) return words;
    words += " and ";
  }
  if (number < 20) return words + std::string(kUnits[static_cast<std::size_t>(number)]);
  words += kTens[static_cast<std::size_t>(number / 10)];
  if (number % 10 != 0) words += "-" + std::string(kUnits[static_cast<std::size_t>(number % 10)]);
  return words;
}

// Characters that draw rather than write: frames, shades, blocks, the
// answer line's underscore, pointers. They read as a blank.
bool Decoration(unsigned char c) {
  // 0 and 255 show as blanks in code page 437 although they are not the space character, so they
  // are turned into one.
  return (c >= 176 && c <= 223) || c == 254 || c == '_' || c == 16 || c == 17 || c == 30 ||
         c == 31 || c == 0 || c == 255;
}

// Frames and blocks part two windows side by side; a blank does not.
bool Divider(unsigned char c) {
  return c >= 176 && c <= 223;
}

// The range from 128 to 165 holds accented letters and currency signs, so a piece with only a
// pound sign (156) still counts as readable.
bool Readable(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 128 && c <= 165);
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

bool Alphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// What must follow a written form for it to be the one the rule means.
enum class Followed { kAnything, kWordEnd, kDigit };

// One row of the table below: `written` is replaced by `said` where the conditions on both sides
// hold. starts_a_word asks that no letter or digit stands just before, which keeps "ESC" from
// matching inside a longer word.
struct EarWord {
  std::string_view written;
  std::string_view said;
  bool starts_a_word;
  Followed followed;
};

// The game's ways of writing that a voice would read wrongly.
constexpr std::array<EarWord, 27> kEarWords = {{
    {"<PGDN> <PGUP>", "Page Down, Page Up", false, Followed::kAnything},
    {"<DEL> <INS>", "Delete, Insert", false, Followed::kAnything},
    {"<SPACEBAR>", "the space bar", false, Followed::kAnything},
    {"<SPACE>", "the space bar", false, Followed::kAnything},
    {"<RETURN>", "Return", false, Followed::kAnything},
    {"<ENTER>", "Enter", false, Followed::kAnything},
    {"<ESC>", "Escape", false, Followed::kAnything},
    {"(Y/N)", "Y or N", false, Followed::kAnything},
    {"Y/N", "Y or N", true, Followed::kWordEnd},
    {"ESC", "Escape", true, Followed::kWordEnd},
    {"PgUp", "Page Up", true, Followed::kWordEnd},
    {"PgDn", "Page Down", true, Followed::kWordEnd},
    {"PGUP", "Page Up", true, Followed::kWordEnd},
    {"PGDN", "Page Down", true, Followed::kWordEnd},
    {"<DEL>", "Delete", false, Followed::kAnything},
    {"<INS>", "Insert", false, Followed::kAnything},
    {"<ALT>", "Alt", false, Followed::kAnything},
    {"<BACKSPACE>", "Backspace", false, Followed::kAnything},
    {"Capt.", "Captain ", true, Followed::kAnything},
    {"Cpt.", "Captain ", true, Followed::kAnything},
    {"Lt.", "Light ", true, Followed::kAnything},
    {"Mod.", "Moderate ", true, Followed::kAnything},
    {"No.", "Number ", true, Followed::kDigit},
    {"Ltd.", "Limited", true, Followed::kAnything},
    {"Co.", "Company", true, Followed::kAnything},
    {"O.K.", "OK", true, Followed::kAnything},
    {"O.K", "OK", true, Followed::kAnything},
}};

bool Fits(std::string_view text, std::size_t at, const EarWord& word) {
  if (text.substr(at, word.written.size()) != word.written) return false;
  if (word.starts_a_word && at > 0 && Alphanumeric(text[at - 1])) return false;
  const std::size_t after = at + word.written.size();
  const bool more = after < text.size();
  switch (word.followed) {
    case Followed::kAnything:
      return true;
    case Followed::kWordEnd:
      return !more || !Alphanumeric(text[after]);
    case Followed::kDigit:
      // "No.10" becomes "Number 10", while a "No." that ends a sentence keeps its own meaning.
      return more && Digit(text[after]);
  }
  return false;
}

std::string EarWords(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // The first fitting entry wins, so a longer form must stand before its own beginning: with
    // "O.K" ahead of "O.K." the last full stop would be left over, and with "<DEL>" ahead of
    // "<DEL> <INS>" the comma between the two would be lost.
    const auto rule = std::find_if(kEarWords.begin(), kEarWords.end(),
                                   [&](const EarWord& word) { return Fits(text, i, word); });
    if (rule == kEarWords.end()) {
      out += text[i++];
      continue;
    }
    out += rule->said;
    // Skips the whole written form, so the replacement is never itself searched for further forms.
    i += rule->written.size();
  }
  return out;
}

// A gap of two blanks or more inside a line parts two things: a pause.
std::string GapsAsPauses(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ' || i + 1 >= text.size() || text[i + 1] != ' ') {
      out += text[i];
      continue;
    }
    while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
    // A comma is added only where no punctuation already makes the pause: "Name  Score" becomes
    // "Name, Score", but "Ready?  Go" becomes "Ready? Go".
    const bool ends_a_clause =
        !out.empty() && std::string_view(".,;:!?)").find(out.back()) != std::string_view::npos;
    out += ends_a_clause || out.empty() ? " " : ", ";
  }
  return out;
}

// Keys as the screen names them: "<F5>" is F5, "E=Examine" is "E, Examine";
// a lone arrow of "<" or ">" points and says nothing.
std::string KeyNames(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '<' || c == '>') {
      const std::size_t close = text.find('>', i + 1);
      // Only a bracketed run of letters and digits is taken whole, as in "<F5>". Otherwise just
      // the bracket is dropped and the text after it is read on, so "<Page Down>" still comes out
      // as "Page Down".
      if (c == '<' && close != std::string_view::npos && close > i + 1 &&
          std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                      text.begin() + static_cast<std::ptrdiff_t>(close), Alphanumeric)) {
        out += text.substr(i + 1, close - i - 1);
        i = close;
      }
      continue;
    }
    // Looks at what was written out, not at the input, so "<F1>=Help" also becomes "F1, Help". An
    // equals sign with blanks around it is kept.
    if (c == '=' && !out.empty() && Alphanumeric(out.back()) && i + 1 < text.size() &&
        Alphanumeric(text[i + 1])) {
      out += ", ";
      continue;
    }
    out += c;
  }
  return out;
}

// Letters spread out for show, "C H A P T E R    O N E", read as the words
// they spell: "CHAPTER ONE".
std::string SpreadLettersJoined(std::string_view text) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto spread_at = [&](std::size_t at) {
    // Three letters or more, each followed by one blank and a letter.
    std::size_t letters = 0;
    while (at + 2 * letters < text.size() && letter(text[at + 2 * letters]) &&
           (at + 2 * letters + 1 == text.size() || text[at + 2 * letters + 1] == ' ')) {
      ++letters;
    }
    return letters;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const bool word_start = i == 0 || text[i - 1] == ' ';
    const std::size_t letters = word_start ? spread_at(i) : 0;
    // One or two lone letters may be real words or keys, such as "I" or "A", and stay apart.
    if (letters < 3) {
      out += text[i++];
      continue;
    }
    for (std::size_t k = 0; k < letters; ++k) out += text[i + 2 * k];
    // Stops on the blank after the last letter, which is then copied as usual: for the 7 letters
    // of "C H A P T E R" that is offset 13.
    i += 2 * letters - 1;
  }
  return out;
}

// A key's letter before what it does, "A Abandon" or "C Carry on", is
// the letter, not the word "a": a pause after it makes a voice say its name.
std::string KeyLetters(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    const char key = text[i];
    const bool alone = (i == 0 || !Alphanumeric(text[i - 1])) && key >= 'A' && key <= 'Z';
    // "A Abandon" becomes "A, Abandon" because the next word starts with the same capital; "A man"
    // is left alone.
    if (alone && i + 2 < text.size() && text[i + 1] == ' ' && text[i + 2] == key) out += ',';
  }
  return out;
}

std::string SingleBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // An empty `out` counts as a blank before, which drops blanks at the start.
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string NumberInWords(int number) {
  if (number == 0) return "zero";
  if (number < 0) return "minus " + NumberInWords(-number);
  std::string words;
  const int millions = number / 1000000;
  const int thousands = number / 1000 % 1000;
  const int rest = number % 1000;
  if (millions > 0) words = BelowAThousand(millions) + " million";
  if (thousands > 0) words += (words.empty() ? "" : " ") + BelowAThousand(thousands) + " thousand";
  if (rest > 0) {
    // A rest below 100 needs its own "and": 12005 is "twelve thousand and five". From 100 up
    // BelowAThousand supplies it: 1250 is "one thousand two hundred and fifty".
    if (!words.empty()) words += rest < 100 ? " and " : " ";
    words += BelowAThousand(rest);
  }
  return words;
}

std::string ShownText(std::string_view row) {
  std::string shown;
  // One character out for each one in, so columns in the result match those of the row.
  for (const char raw : row) shown += Decoration(static_cast<unsigned char>(raw)) ? ' ' : raw;
  return shown;
}

std::vector<std::string> ReadablePieces(std::string_view row) {
  std::vector<std::string> pieces;
  std::string piece;
  int blanks = 0;
  // Closes the piece collected so far, keeps it only if it holds something readable, and starts an
  // empty one.
  const auto finish = [&] {
    std::string trimmed = Trimmed(piece);
    bool readable = false;
    for (const char c : trimmed) readable = readable || Readable(static_cast<unsigned char>(c));
    if (readable) pieces.push_back(std::move(trimmed));
    piece.clear();
    blanks = 0;
  };
  for (const char raw : row) {
    const auto c = static_cast<unsigned char>(raw);
    // Must come before the Decoration test, which covers these characters too: as a mere blank, a
    // single frame line would not part two windows.
    if (Divider(c)) {
      finish();
      continue;
    }
    const char shown = Decoration(c) ? ' ' : raw;
    blanks = shown == ' ' ? blanks + 1 : 0;
    // Three blanks or more: two windows, or a window beside the old screen.
    if (blanks == 3) finish();
    // finish() has set the count back to 0, so the third blank opens the next piece and is trimmed
    // off later. A longer gap calls finish() again on blanks alone, which adds nothing.
    if (blanks < 3) piece += shown;
  }
  finish();
  return pieces;
}

std::string WithoutListNumber(std::string_view piece) {
  std::size_t digits = 0;
  while (digits < piece.size() && digits < 3 && Digit(piece[digits])) ++digits;
  // The blank after the full stop is required, so "1.00pm" keeps its start; numbers of three
  // digits or more are not taken for list numbers.
  if (digits == 0 || digits == 3 || piece.substr(digits, 2) != ". ") return std::string(piece);
  return std::string(piece.substr(digits + 2));
}

std::string ForTheEar(std::string_view piece) {
  // Read from the inside out. Spread letters are joined before gaps become commas, or the comma
  // after "C H A P T E R" would cut off its R. Gaps go before EarWords, whose "Captain " can
  // double a blank that is no pause. EarWords goes before KeyNames, which strips the brackets its
  // forms need.
  const std::string text = KeyLetters(
      KeyNames(EarWords(GapsAsPauses(SpreadLettersJoined(NumbersForTheEar(Trimmed(piece)))))));
  return CodePage437ToUtf8(SingleBlanks(text));
}

}  // namespace korindel::platform
