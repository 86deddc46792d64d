#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace korindel::episode3 {

// The eight achievements of London, in the order the chapter keeps them:
// six items of information, the air ticket and the helicopter.
enum class Achievement : std::size_t {
  kWeather,
  kVoyage,
  kSpeed,
  kMap,
  kTicket,
  kHelicopter,
  kRubyFacts,
  kPort,
};
inline constexpr std::size_t kAchievementCount = 8;

// What place 15's tip has come to: none yet, given, or used at place 25.
enum class Tip { kNone, kGiven, kUsed };

// Everything the chapter keeps about the player's days in London.
struct LondonState {
  int starting_capital = 0;  // pounds
  int difficulty = 1;
  std::string display_name;
  float menu_step_s = 0.9f;
  int expenses = 0;  // spent on visits, purchases and hire, less what was earned
  float days = 0.0f;
  std::array<bool, kAchievementCount> found{};
  int place_index = 1;  // the place on the menu line, 1 to 36
  int helicopter_rate = 0;
  int ticket_price = 0;

  // The once-only markers of single places.
  bool register_seen = false;
  bool watch_sold = false;
  bool journal_read = false;
  bool lunch_taken = false;
  bool specs_found = false;
  Tip tip = Tip::kNone;
  bool chart_given = false;
  bool article_seen = false;
  bool story_sold = false;
  bool bbc_invited = false;

  bool has(Achievement achievement) const { return found[static_cast<std::size_t>(achievement)]; }
  void Grant(Achievement achievement) { found[static_cast<std::size_t>(achievement)] = true; }
  // The ticket and the helicopter count as well as the six items.
  int ItemsCollected() const;
  // What the player may still spend: living costs of £30 a day come off
  // the cash, never off the capital handed on.
  int Cash() const;
  // The capital handed on to chapter four.
  int CapitalLeft() const { return starting_capital - expenses; }
  // A visit's cost, its time and any amount earned.
  void Spend(int cost_pounds, int half_days);
  void Earn(int pounds) { expenses -= pounds; }
};

// The chapter's score: the half days used are the penalty.
int LondonScore(float days);

// Each place stays on the menu line 1 - difficulty / 10 seconds.
float MenuStepForDifficulty(int difficulty);

}  // namespace korindel::episode3
