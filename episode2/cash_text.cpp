/*
 * Formats an amount for a fixed seven-character field: 12345 fills it as pound sign plus 12,345,
 * while 1234 gets one trailing space.
 */
#include "episode2/cash_text.h"

namespace korindel::episode2 {

std::string CashText(int capital) {
  constexpr std::size_t kWidth = 7;
  std::string cash = "\x9c" + std::to_string(capital);
  if (capital > 9999) {
    cash = cash.substr(0, 3) + "," + cash.substr(cash.size() - 3);
  } else if (capital > 999) {
    cash = cash.substr(0, 2) + "," + cash.substr(cash.size() - 3);
  }
  cash.resize(kWidth, ' ');
  return cash;
}

}  // namespace korindel::episode2
