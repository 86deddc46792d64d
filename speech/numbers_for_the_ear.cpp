#include "speech/numbers_for_the_ear.h"

#include <array>
#include <optional>

#include "speech/spoken_text.h"

namespace korindel::platform {
namespace {

constexpr unsigned char kPound = 156;
// Sums beyond this are no sum the game shows; they are left as written.
constexpr long kLargestSum = 999999;

bool Digit(char c) {
  return c >= '0' && c <= '9';
}
bool Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool Alphanumeric(char c) {
  return Digit(c) || Letter(c);
}
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Nothing of a word follows at `at`.
bool WordEnds(std::string_view text, std::size_t at) {
  return at >= text.size() || !Alphanumeric(text[at]);
}

// What a rule made of the text from where it was tried: how much it read,
// and what is said for it.
struct Heard {
  std::size_t length = 0;
  std::string said;
};
using Reading = std::optional<Heard>;

// A run of digits from `at`: with the game's letter O for a nought when
// letter_o (after a first real digit), with thousands commas when commas.
struct Digits {
  std::string value;  // the digits alone
  std::size_t end = 0;
  bool had_letter_o = false;
};
Digits DigitsAt(std::string_view text, std::size_t at, bool letter_o, bool commas) {
  Digits digits;
  std::size_t i = at;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (Digit(c)) {
      digits.value += c;
    } else if (letter_o && c == 'O' && !digits.value.empty()) {
      digits.value += '0';
      digits.had_letter_o = true;
    } else if (commas && c == ',' && !digits.value.empty() && i + 1 < text.size() &&
               Digit(text[i + 1])) {
      continue;
    } else {
      break;
    }
  }
  digits.end = i;
  return digits;
}

long ValueOf(const std::string& digits) {
  long value = 0;
  for (const char c : digits) {
    value = value * 10 + (c - '0');
    if (value > kLargestSum * 10) return value;
  }
  return value;
}

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// 1 to 31 as the day of a month: "first", "twenty-second", "thirtieth".
std::string Ordinal(int day) {
  static constexpr std::array<std::string_view, 20> kFirst = {
      "",          "first",     "second",      "third",      "fourth",
      "fifth",     "sixth",     "seventh",     "eighth",     "ninth",
      "tenth",     "eleventh",  "twelfth",     "thirteenth", "fourteenth",
      "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth"};
  if (day < 20) return std::string(kFirst[static_cast<std::size_t>(day)]);
  const std::string tens = day < 30 ? "twenty" : "thirty";
  if (day % 10 == 0) return tens.substr(0, tens.size() - 1) + "ieth";
  return tens + "-" + std::string(kFirst[static_cast<std::size_t>(day % 10)]);
}

bool IsYear(long value) {
  return value >= 1500 && value <= 2099;
}

// "1/1/1990": the first of January nineteen ninety (day first, as in Britain).
Reading Date(std::string_view text, std::size_t at) {
  const Digits day = DigitsAt(text, at, false, false);
  if (day.value.empty() || day.value.size() > 2 || day.end >= text.size() || text[day.end] != '/') {
    return std::nullopt;
  }
  const Digits month = DigitsAt(text, day.end + 1, false, false);
  if (month.value.empty() || month.value.size() > 2 || month.end >= text.size() ||
      text[month.end] != '/') {
    return std::nullopt;
  }
  const Digits year = DigitsAt(text, month.end + 1, false, false);
  const long d = ValueOf(day.value);
  const long m = ValueOf(month.value);
  if (year.value.size() != 4 || !WordEnds(text, year.end) || d < 1 || d > 31 || m < 1 || m > 12) {
    return std::nullopt;
  }
  return Heard{year.end - at, "the " + Ordinal(static_cast<int>(d)) + " of " +
                                  std::string(kMonths[static_cast<std::size_t>(m - 1)]) + " " +
                                  YearInWords(static_cast<int>(ValueOf(year.value)))};
}

std::string PoundsAndPence(long pounds, long pence) {
  std::string said;
  if (pounds > 0 || pence == 0) {
    said = NumberInWords(static_cast<int>(pounds)) + (pounds == 1 ? " pound" : " pounds");
  }
  if (pence > 0) {
    if (!said.empty()) said += " and ";
    said += NumberInWords(static_cast<int>(pence)) + (pence == 1 ? " penny" : " pence");
  }
  return said;
}

// "£800.00", "£12,000", "£-50", "-£50", and chapter four's "f580": the
// sum in pounds and pence, never the pence of a round sum.
Reading Money(std::string_view text, std::size_t at) {
  std::size_t i = at;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  if (i >= text.size()) return std::nullopt;
  const bool pound = static_cast<unsigned char>(text[i]) == kPound;
  // The f of chapter four's drawn letters stands for £ only before a sum.
  const bool drawn_pound = text[i] == 'f' && !negative && i + 1 < text.size() && Digit(text[i + 1]);
  if (!pound && !drawn_pound) return std::nullopt;
  ++i;
  if (!negative && pound && i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  const Digits whole = DigitsAt(text, i, true, true);
  // A pound sign at the end, its sum not shown yet, says nothing.
  if (pound && !negative && text.substr(i).find_first_not_of(' ') == std::string_view::npos) {
    return Heard{text.size() - at, ""};
  }
  if (whole.value.empty() || whole.value.size() > 6) return std::nullopt;
  std::size_t end = whole.end;
  long pence = 0;
  if (end + 2 < text.size() && text[end] == '.' && Digit(text[end + 1]) && Digit(text[end + 2]) &&
      WordEnds(text, end + 3)) {
    pence = (text[end + 1] - '0') * 10 + (text[end + 2] - '0');
    end += 3;
  }
  if (!WordEnds(text, end)) return std::nullopt;
  const std::string said = PoundsAndPence(ValueOf(whole.value), pence);
  return Heard{end - at, negative ? "minus " + said : said};
}

// "60p": sixty pence.
Reading Pence(std::string_view text, std::size_t at) {
  const Digits digits = DigitsAt(text, at, false, false);
  if (digits.value.empty() || digits.value.size() > 2 || digits.end >= text.size() ||
      text[digits.end] != 'p' || !WordEnds(text, digits.end + 1)) {
    return std::nullopt;
  }
  return Heard{digits.end + 1 - at, PoundsAndPence(0, ValueOf(digits.value))};
}

// "1.00pm", "10.30am": one P M, ten thirty A M.
Reading TimeOfDay(std::string_view text, std::size_t at) {
  const Digits hours = DigitsAt(text, at, false, false);
  const std::size_t dot = hours.end;
  if (hours.value.empty() || hours.value.size() > 2 || dot + 4 >= text.size() ||
      (text[dot] != '.' && text[dot] != ':') || !Digit(text[dot + 1]) || !Digit(text[dot + 2])) {
    return std::nullopt;
  }
  const char half = Lower(text[dot + 3]);
  if ((half != 'a' && half != 'p') || Lower(text[dot + 4]) != 'm' || !WordEnds(text, dot + 5)) {
    return std::nullopt;
  }
  const long hour = ValueOf(hours.value);
  const int minutes = (text[dot + 1] - '0') * 10 + (text[dot + 2] - '0');
  if (hour < 1 || hour > 12 || minutes > 59) return std::nullopt;
  std::string said = NumberInWords(static_cast<int>(hour));
  if (minutes > 0) said += (minutes < 10 ? " oh " : " ") + NumberInWords(minutes);
  said += half == 'a' ? " A M" : " P M";
  return Heard{dot + 5 - at, said};
}

struct Unit {
  std::string_view written;
  std::string_view one;
  std::string_view many;
};
constexpr std::array<Unit, 4> kUnits = {{
    {"mph", "mile an hour", "miles an hour"},
    {"yds", "yard", "yards"},
    {"yd", "yard", "yards"},
    {"ft", "foot", "feet"},
}};

// "70mph", "1000yds", "3OOyds", "1OO yds", "202 ft": the number, then its
// unit in full.
Reading Measure(std::string_view text, std::size_t at) {
  const Digits digits = DigitsAt(text, at, true, true);
  if (digits.value.empty() || digits.value.size() > 6) return std::nullopt;
  std::size_t unit_at = digits.end;
  if (unit_at < text.size() && text[unit_at] == ' ') ++unit_at;
  for (const Unit& unit : kUnits) {
    if (text.substr(unit_at, unit.written.size()) != unit.written ||
        !WordEnds(text, unit_at + unit.written.size())) {
      continue;
    }
    const long value = ValueOf(digits.value);
    return Heard{unit_at + unit.written.size() - at,
                 NumberInWords(static_cast<int>(value)) + " " +
                     std::string(value == 1 ? unit.one : unit.many)};
  }
  return std::nullopt;
}

// "1767" on its own: a year, "seventeen sixty-seven". Four digits from
// 1500 to 2099, as the game's years are; a tonnage of 1050 or 1000 shares
// are counted as numbers.
Reading Year(std::string_view text, std::size_t at) {
  const Digits digits = DigitsAt(text, at, false, false);
  if (digits.value.size() != 4 || !WordEnds(text, digits.end)) return std::nullopt;
  // Not the whole part of a sum or a decimal: "1500.00", "1,767".
  const std::size_t end = digits.end;
  if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && Digit(text[end + 1])) {
    return std::nullopt;
  }
  const long value = ValueOf(digits.value);
  if (!IsYear(value)) return std::nullopt;
  return Heard{end - at, YearInWords(static_cast<int>(value))};
}

// "3OO", "1OOO": the game typed the letter O for a nought; said as the number.
// A torn piece of the journal may cut its unit short, "53Oy": the number,
// then the letters left of the unit.
Reading LetterONumber(std::string_view text, std::size_t at) {
  const Digits digits = DigitsAt(text, at, true, false);
  const bool cut_unit =
      digits.end < text.size() && text[digits.end] >= 'a' && text[digits.end] <= 'z';
  if (!digits.had_letter_o || digits.value.size() > 6 ||
      (!WordEnds(text, digits.end) && !cut_unit)) {
    return std::nullopt;
  }
  return Heard{digits.end - at,
               NumberInWords(static_cast<int>(ValueOf(digits.value))) + (cut_unit ? " " : "")};
}

struct Rule {
  std::string_view what;  // for the reader of this table
  Reading (*read)(std::string_view text, std::size_t at);
};

// Tried in this order at the start of each word; the first that reads
// something says it.
constexpr std::array<Rule, 7> kRules = {{
    {"a date, 1/1/1990", Date},
    {"a sum of money, £800.00 or f580", Money},
    {"pence, 60p", Pence},
    {"a time of day, 1.00pm", TimeOfDay},
    {"a distance or speed, 70mph, 3OOyds", Measure},
    {"a year, 1767", Year},
    {"a number with the letter O for nought, 3OO", LetterONumber},
}};

}  // namespace

std::string YearInWords(int year) {
  const int century = year / 100;
  const int rest = year % 100;
  if (century % 10 == 0 || (century == 20 && rest < 10)) return NumberInWords(year);
  const std::string first = NumberInWords(century);
  if (rest == 0) return first + " hundred";
  if (rest < 10) return first + " oh " + NumberInWords(rest);
  return first + " " + NumberInWords(rest);
}

std::string NumbersForTheEar(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (i == 0 || !Alphanumeric(text[i - 1])) {
      Reading heard;
      for (const Rule& rule : kRules) {
        heard = rule.read(text, i);
        if (heard) break;
      }
      if (heard) {
        out += heard->said;
        i += heard->length;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace korindel::platform
