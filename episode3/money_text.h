#pragma once

#include <string>

namespace korindel::episode3 {

// The cash as the status line shows it: the pound sign and the digits,
// with one comma before the last three when there are more than three
// (£950, £7,460, £12,000).
std::string CashOnStatusLine(int cash);

// Days as the completion prints a number: a leading blank, then the whole
// days and, for a half day, ".5" (" 12", " 12.5").
std::string DaysAsPrinted(float days);

}  // namespace korindel::episode3
