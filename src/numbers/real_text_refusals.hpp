// Errors of the real number classes' constructor for texts with characters
// that are not digits.
#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>

#include "numbers/bounded_exponents.hpp"

namespace ostrel {

// Boost's decimal float reader refuses every text with a character other than
// a digit around the point as "non-numeric content". Before it checked those
// characters it gave two other errors for some of these texts and read the
// rest wrongly. The checks stay, so no text is read wrongly, but the earlier
// errors are kept where that reader gave them.
bool is_non_numeric_content_refusal(const std::exception& error);

// Follows the string steps of the earlier reader over `text` (the text as
// given, before any exponent is cut): throws "Can not construct a floating
// point with an integer literal" where it did, lets std::stol throw where its
// digit groups hold no number, and returns where it read a value. Fraction
// digits beyond `fraction_digit_limit` were dropped unread.
void throw_earlier_reader_refusal(const char* text, std::int64_t fraction_digit_limit);

// A decimal float read from `text`, with the earlier reader's error for a text
// it refused and the current reader finds non-numeric.
template <class Real>
Real real_from_text(const char* text) {
  try {
    return decimal_float_from_text<Real>(text);
  } catch (const std::runtime_error& error) {
    if (is_non_numeric_content_refusal(error)) {
      // The reader keeps one 8-digit limb for the digits before the point.
      throw_earlier_reader_refusal(text, Real::backend_type::cpp_dec_float_max_digits10 - 8);
    }
    throw;
  }
}

}  // namespace ostrel
