/*
 * Rewrites number texts so that exponent digit runs stay within fixed bounds before the number
 * types read them. with_exponents_bounded copies the whole text and, after every 'e' or 'E' and an
 * optional sign, replaces a digit run above 10^10 with 10000000000. with_decimal_exponent_bounded
 * looks only at the first marker, and returns a cut copy only when the exponent is all digits,
 * above 10^9, and within the 32-bit range for its sign. Both use digits_exceed, which compares
 * digit texts without converting them to integers.
 */
#include "numbers/bounded_exponents.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace ostrel {

namespace {

constexpr const char* LARGEST_BINARY_EXPONENT = "10000000000";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr const char* LARGEST_DECIMAL_EXPONENT = "1000000000";
constexpr const char* LARGEST_POSITIVE_INT32 = "2147483647";
constexpr const char* LARGEST_NEGATIVE_INT32 = "2147483648";

// Does the digit run [begin, end) without leading zeros name a number above
// the one `bound` names?
bool digits_exceed(const char* begin, const char* end, const char* bound) {
  // Leading zeros are skipped, so "00012" is compared as "12": its length of 2 is below the
  // bound's length, so it does not exceed the bound; equal lengths fall back to a
  // character-by-character comparison.
  while (begin < end && *begin == '0') {
    ++begin;
  }
  const std::size_t length = static_cast<std::size_t>(end - begin);
  const std::size_t bound_length = std::strlen(bound);
  return length > bound_length ||
         (length == bound_length && std::strncmp(begin, bound, length) > 0);
}

}  // namespace

std::string with_exponents_bounded(const char* text) {
  std::string bounded;
  const char* position = text;
  while (*position != '\0') {
    // Every character is copied, including an 'e' that does not start an exponent; in "exp" the
    // digit run after it is empty, so nothing is added.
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
    // An exponent that is cut keeps its sign, because the sign was already copied above.
    if (digits_exceed(digits, position, LARGEST_BINARY_EXPONENT)) {
      bounded += LARGEST_BINARY_EXPONENT;
    } else {
      bounded.append(digits, position);
    }
  }
  return bounded;
}

std::optional<std::string> with_decimal_exponent_bounded(const char* text) {
  const char* marker = std::strchr(text, 'e');
  if (marker == nullptr) {
    marker = std::strchr(text, 'E');
  }
  if (marker == nullptr) {
    return std::nullopt;
  }
  const char* digits = marker + 1;
  const bool negative = *digits == '-';
  if (*digits == '+' || negative) {
    ++digits;
  }
  const char* const end = digits + std::strlen(digits);
  // The text is left as it is when the exponent is empty, not all digits, no larger than 10^9, or
  // outside the 32-bit range for its sign; those out-of-range exponents keep the reader's own
  // error.
  if (digits == end || !std::all_of(digits, end, is_digit) ||
      !digits_exceed(digits, end, LARGEST_DECIMAL_EXPONENT) ||
      digits_exceed(digits, end, negative ? LARGEST_NEGATIVE_INT32 : LARGEST_POSITIVE_INT32)) {
    return std::nullopt;
  }
  // Keeps everything up to and including the sign, then appends the bound in place of the old
  // digits.
  std::string bounded(text, digits);
  bounded += LARGEST_DECIMAL_EXPONENT;
  return bounded;
}

}  // namespace ostrel
