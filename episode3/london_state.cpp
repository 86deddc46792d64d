/*
 * Works out cash, score and menu speed from the running totals, storing no derived figure that
 * could fall out of step.
 */
#include "episode3/london_state.h"

#include <algorithm>

#include "common/chapter_run.h"

namespace korindel::episode3 {
namespace {

constexpr int kLivingCostPerDay = 30;

}  // namespace

int LondonState::ItemsCollected() const {
  return static_cast<int>(std::count(found.begin(), found.end(), true));
}

int LondonState::Cash() const {
  // Half days count too: 2.5 days take off 75 pounds.
  return starting_capital - expenses - static_cast<int>(kLivingCostPerDay * days);
}

void LondonState::Spend(int cost_pounds, int half_days) {
  expenses += cost_pounds;
  days += 0.5f * static_cast<float>(half_days);
}

int LondonScore(float days) {
  // 2.5 days make a penalty of 5.
  return common::ChapterScore(static_cast<int>(days * 2));
}

float MenuStepForDifficulty(int difficulty) {
  // Difficulty 3 gives 0.7 seconds.
  return 1.0f - static_cast<float>(difficulty) / 10.0f;
}

}  // namespace korindel::episode3
