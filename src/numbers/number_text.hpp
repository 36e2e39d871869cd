// Texts of a number value as the number classes show them.
#pragma once

#include <cstdint>
#include <ios>
#include <string>
#include <type_traits>

#include <boost/multiprecision/complex_adaptor.hpp>
#include <boost/multiprecision/cpp_dec_float.hpp>

#include "numbers/digit_count.hpp"
#include "numbers/drop_negative_zero_sign.hpp"

namespace ostrel {

// Python passes the flags as an unsigned 32-bit integer with the values of
// FmtFlags; std::ios_base::fmtflags itself is an enumeration that the binding
// layer cannot convert.
using format_bits = std::uint32_t;

static_assert(sizeof(std::ios_base::fmtflags) == sizeof(format_bits));

inline std::ios_base::fmtflags to_fmtflags(const format_bits format) {
  return static_cast<std::ios_base::fmtflags>(format);
}

// The number type's own text at digits 0 and no flags, sign untouched: what
// repr shows and hash reads.
template <class T>
std::string default_text(const T& value) {
  return value.str(0, std::ios_base::fmtflags{});
}

template <class Backend>
struct is_decimal_backend : std::false_type {};

template <unsigned Digits10, class Exponent, class Allocator>
struct is_decimal_backend<
    boost::multiprecision::backends::cpp_dec_float<Digits10, Exponent, Allocator>>
    : std::true_type {};

template <class Backend>
struct is_complex_backend : std::false_type {};

template <class Part>
struct is_complex_backend<boost::multiprecision::backends::complex_adaptor<Part>> : std::true_type {
};

// One binary float part against the fixed-notation bound (digit_count.hpp).
template <class Part>
void check_fixed_notation_length(const Part& part, const std::ios_base::fmtflags format) {
  if (!is_fixed_notation(format) || !(boost::multiprecision::isfinite)(part)) {
    return;
  }
  static const Part limit("1e" + std::to_string(MAX_DIGITS));
  if (abs(part) >= limit) {
    throw_too_many_digits_for_fixed_notation();
  }
}

// The same for a value of T: nothing to check for the decimal real type,
// whose fixed texts are written in linear time.
template <class T>
void check_text_length(const T& value, const std::ios_base::fmtflags format) {
  if constexpr (is_complex_backend<typename T::backend_type>::value) {
    check_fixed_notation_length(real(value), format);
    check_fixed_notation_length(imag(value), format);
  } else if constexpr (!is_decimal_backend<typename T::backend_type>::value) {
    check_fixed_notation_length(value, format);
  }
}

// The count handed to T's formatting: unchanged for the decimal real type,
// made safe for the binary float parts (of a complex value or alone).
template <class T>
std::streamsize formatting_digits(const std::streamsize digits,
                                  const std::ios_base::fmtflags format) {
  if constexpr (is_decimal_backend<typename T::backend_type>::value) {
    return digits;
  } else {
    return binary_float_digits(digits, format);
  }
}

// The number type's own text of value with a count already checked against
// the digit bound, made safe for its formatting (a number, or one part of a
// complex value).
template <class T>
std::string number_type_text(const T& value, const std::streamsize digits,
                             const std::ios_base::fmtflags flags) {
  check_text_length(value, flags);
  return value.str(formatting_digits<T>(digits, flags), flags);
}

// The text of the `str` methods: the number type's formatting with the
// caller's digits and flags, then the sign rule.
template <class T>
std::string formatted_text(const T& value, const std::streamsize digits, const format_bits format) {
  check_digits(digits);
  return drop_negative_zero_sign(number_type_text(value, digits, to_fmtflags(format)));
}

}  // namespace ostrel
