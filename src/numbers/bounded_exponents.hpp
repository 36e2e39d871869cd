// Texts for the number types' own conversions with decimal exponents cut to
// sizes those conversions compute with safely.
#pragma once

#include <optional>
#include <string>

namespace ostrel {

// The binary float's reader accumulates the exponent digits and then powers
// of five in 64-bit integers without overflow checks, so an exponent of some
// 10^15 or more gives a wrong value or a crash. Every part holds exponents of
// at most about 6.5 * 10^8 and no text is long enough for its digits to make
// up the difference, so cutting a larger exponent to 10^10 keeps the value
// (an infinity or zero) and every error. The text ends at its first NUL, as
// the reader sees it.
std::string with_exponents_bounded(const char* text);

// The decimal float's reader takes the exponent as a 32-bit integer and then
// moves it by the number of mantissa digits without overflow checks, so an
// exponent near the end of that range gives 0 for an infinity or the other
// way round. Its exponents end at about 6.7 * 10^7, so an exponent beyond
// 10^9 in size is cut to 10^9: the value stays for texts shorter than some
// 9 * 10^8 characters, and exponents the reader refuses stay as they are to
// keep its error. The exponent is found as that reader finds it: after the
// first 'e', or the first 'E' if there is none. Nothing is returned for a
// text that needs no cut.
std::optional<std::string> with_decimal_exponent_bounded(const char* text);

// A decimal float read by its own conversion from the text with the exponent
// cut as above.
template <class Real>
Real decimal_float_from_text(const char* text) {
  const auto bounded = with_decimal_exponent_bounded(text);
  return bounded ? Real(bounded->c_str()) : Real(text);
}

}  // namespace ostrel
