/*
 * Strips the minus from a text that has digits, all of them zero.
 */
#include "numbers/drop_negative_zero_sign.hpp"

#include <algorithm>

namespace ostrel {

namespace {

bool is_digit(const char c) { return c >= '0' && c <= '9'; }
bool is_non_zero_digit(const char c) { return c >= '1' && c <= '9'; }

}  // namespace

std::string drop_negative_zero_sign(std::string text) {
  // "-inf" fails the any_of test and keeps its sign; "-0e+00" passes both tests and becomes
  // "0e+00".
  const bool negative_zero = !text.empty() && text.front() == '-' &&
                             std::any_of(text.begin(), text.end(), is_digit) &&
                             std::none_of(text.begin(), text.end(), is_non_zero_digit);
  if (negative_zero) {
    text.erase(0, 1);
  }
  return text;
}

}  // namespace ostrel
