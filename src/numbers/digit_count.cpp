/*
 * Range check for the digit count, the fixed-notation test, its length refusal and the count
 * correction for binary float parts, all used by the number text helpers before formatting.
 */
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

bool is_fixed_notation(const std::ios_base::fmtflags format) {
  // With both bits set the format counts as not fixed, so fixed together with scientific takes the
  // general path.
  const bool scientific = (format & std::ios_base::scientific) == std::ios_base::scientific;
  return !scientific && (format & std::ios_base::fixed);
}

void throw_too_many_digits_for_fixed_notation() {
  throw std::invalid_argument("The value has too many digits for fixed notation: at most " +
                              std::to_string(MAX_DIGITS) + " may stand before the point");
}

std::streamsize binary_float_digits(const std::streamsize digits,
                                    const std::ios_base::fmtflags format) {
  if (is_fixed_notation(format)) {
    return digits;
  }
  const bool scientific = (format & std::ios_base::scientific) == std::ios_base::scientific;
  const std::streamsize significant_digits = scientific ? digits + 1 : digits;
  // Under scientific, -2 becomes -3; otherwise -1 becomes -2; every other count passes unchanged.
  return significant_digits == -1 ? digits - 1 : digits;
}

}  // namespace ostrel
