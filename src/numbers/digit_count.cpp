#include "numbers/digit_count.hpp"

#include <stdexcept>
#include <string>

namespace ostrel {

void check_digits(const std::streamsize digits) {
  if (digits < -MAX_DIGITS || digits > MAX_DIGITS) {
    throw std::invalid_argument("digits must lie between -" + std::to_string(MAX_DIGITS) + " and " +
                                std::to_string(MAX_DIGITS));
  }
}

std::streamsize binary_float_digits(const std::streamsize digits,
                                    const std::ios_base::fmtflags format) {
  // The same reading of the flags as the binary float's own formatting.
  const bool scientific = (format & std::ios_base::scientific) == std::ios_base::scientific;
  const bool fixed = !scientific && (format & std::ios_base::fixed);
  if (fixed) {
    return digits;
  }
  const std::streamsize significant_digits = scientific ? digits + 1 : digits;
  return significant_digits == -1 ? digits - 1 : digits;
}

}  // namespace ostrel
