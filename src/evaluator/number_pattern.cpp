#include "evaluator/number_pattern.hpp"

#include <regex>

#include "evaluator/parser_globals.hpp"

namespace ostrel {

namespace {

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// The standard regex engine recurses once per matched character, so a number
// of some hundred thousand digits would exhaust the stack. Every digit class
// of the pattern is repeated without bound and no two of them touch, so a text
// matches exactly when its copy with each run of digits cut to one digit does.
std::string with_digit_runs_shortened(const std::string& text) {
  std::string shortened;
  shortened.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!(is_decimal_digit(text[i]) && i > 0 && is_decimal_digit(text[i - 1]))) {
      shortened.push_back(text[i]);
    }
  }
  return shortened;
}

}  // namespace

bool matches_number_pattern(const std::string& text) {
  return std::regex_match(with_digit_runs_shortened(text), NUMBER_REGEX);
}

}  // namespace ostrel
