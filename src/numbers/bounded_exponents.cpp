#include "numbers/bounded_exponents.hpp"

#include <cstddef>
#include <cstring>

namespace ostrel {

namespace {

constexpr const char* LARGEST_EXPONENT = "10000000000";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The digits [begin, end) without leading zeros name a number above
// LARGEST_EXPONENT.
bool exceeds_largest_exponent(const char* begin, const char* end) {
  while (begin < end && *begin == '0') {
    ++begin;
  }
  const std::size_t length = static_cast<std::size_t>(end - begin);
  const std::size_t largest_length = std::strlen(LARGEST_EXPONENT);
  return length > largest_length ||
         (length == largest_length && std::strncmp(begin, LARGEST_EXPONENT, length) > 0);
}

}  // namespace

std::string with_exponents_bounded(const char* text) {
  std::string bounded;
  const char* position = text;
  while (*position != '\0') {
    const char c = *position++;
    bounded.push_back(c);
    if (c != 'e' && c != 'E') {
      continue;
    }
    if (*position == '+' || *position == '-') {
      bounded.push_back(*position++);
    }
    const char* const digits = position;
    while (is_digit(*position)) {
      ++position;
    }
    if (exceeds_largest_exponent(digits, position)) {
      bounded += LARGEST_EXPONENT;
    } else {
      bounded.append(digits, position);
    }
  }
  return bounded;
}

}  // namespace ostrel
