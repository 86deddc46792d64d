#pragma once

#include <string>

namespace korindel::episode2 {

// The capital as the opening shows it: the pound sign and the amount with
// a thousands comma, exactly seven characters.
std::string CashText(int capital);

}  // namespace korindel::episode2
