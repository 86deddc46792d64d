#include "episode3/money_text.h"

#include <cmath>
#include <cstdlib>

namespace korindel::episode3 {

std::string CashOnStatusLine(int cash) {
  // The comma counts digits only, so that a debt reads £-1,234 and never £-,150.
  std::string digits = std::to_string(std::abs(cash));
  if (digits.size() > 3) digits.insert(digits.size() - 3, ",");
  return std::string("\x9c") + (cash < 0 ? "-" : "") + digits;
}

std::string DaysAsPrinted(float days) {
  const float whole = std::floor(days);
  std::string text = " " + std::to_string(static_cast<int>(whole));
  if (days > whole) text += ".5";
  return text;
}

}  // namespace korindel::episode3
