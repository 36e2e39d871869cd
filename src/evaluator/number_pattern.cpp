#include "evaluator/number_pattern.hpp"

#include <cstddef>

namespace ostrel {

namespace {

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// Index of the first character at or after i that is not a decimal digit.
std::size_t skip_digits(const std::string& text, std::size_t i) {
  while (i < text.size() && is_decimal_digit(text[i])) {
    ++i;
  }
  return i;
}

}  // namespace

// A scanner for exactly the texts that NUMBER_REGEX matches in full: an
// optional sign; digits with an optional point after them, or a point with
// digits after it (digits before it optional); an optional exponent of e or E,
// an optional sign and digits. It replaces std::regex_match on the calculation
// path, where every value text is checked on every call, and it does not
// recurse per character as the standard engine does.
bool matches_number_pattern(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    ++i;
  }
  const std::size_t integer_end = skip_digits(text, i);
  bool mantissa_has_digits = integer_end > i;
  i = integer_end;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction_end = skip_digits(text, i + 1);
    mantissa_has_digits = mantissa_has_digits || fraction_end > i + 1;
    i = fraction_end;
  }
  if (!mantissa_has_digits) {
    return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      ++i;
    }
    const std::size_t exponent_end = skip_digits(text, i);
    if (exponent_end == i) {
      return false;
    }
    i = exponent_end;
  }
  return i == text.size();
}

}  // namespace ostrel
