// The 22 number types: for each supported precision P a decimal real type and
// a complex type whose parts are binary floats of P decimal digits.
#pragma once

#include <array>
#include <cstddef>

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/complex_adaptor.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_dec_float.hpp>

namespace ostrel {

namespace mp = boost::multiprecision;

inline constexpr std::array<unsigned, 11> SUPPORTED_PRECISIONS{16,  24,   32,   64,   128, 256,
                                                               512, 1024, 2048, 4096, 8192};

inline constexpr std::size_t PRECISION_COUNT = SUPPORTED_PRECISIONS.size();

// Expands X once per supported precision, ascending; used where a list of
// declarations per precision is needed (extern templates, variants).
#define OSTREL_FOR_EACH_PRECISION(X) \
  X(16) X(24) X(32) X(64) X(128) X(256) X(512) X(1024) X(2048) X(4096) X(8192)

template <unsigned P>
using real_number = mp::number<mp::cpp_dec_float<P>, mp::et_off>;

template <unsigned P>
using complex_part = mp::number<mp::cpp_bin_float<P, mp::digit_base_10>, mp::et_off>;

template <unsigned P>
using complex_number =
    mp::number<mp::complex_adaptor<mp::cpp_bin_float<P, mp::digit_base_10>>, mp::et_off>;

// Position of a supported precision in SUPPORTED_PRECISIONS: the alternative
// index of every per-precision variant.
constexpr std::size_t precision_index(unsigned precision) {
  for (std::size_t i = 0; i < PRECISION_COUNT; ++i) {
    if (SUPPORTED_PRECISIONS[i] == precision) {
      return i;
    }
  }
  return PRECISION_COUNT;
}

template <std::size_t Index>
inline constexpr unsigned precision_at = SUPPORTED_PRECISIONS[Index];

}  // namespace ostrel

namespace boost::math::constants {

// Boost.Math builds its constants for a type of fixed high precision eagerly, in
// static initialisers: at import, seconds of work for every such type (pi and
// ln 2 to 8192 digits) whether or not a calculation needs them. Marking the
// backends as of variable precision makes each constant lazy, computed by the
// same algorithm at the type's own precision on first use.
template <unsigned Digits10, class Exponent, class Allocator, class Policy>
struct construction_traits<
    multiprecision::number<multiprecision::cpp_dec_float<Digits10, Exponent, Allocator>,
                           multiprecision::et_off>,
    Policy> {
  using type = std::integral_constant<int, 0>;
};

template <unsigned Digits, multiprecision::backends::digit_base_type Base, class Allocator,
          class Exponent, Exponent MinExponent, Exponent MaxExponent, class Policy>
struct construction_traits<
    multiprecision::number<
        multiprecision::cpp_bin_float<Digits, Base, Allocator, Exponent, MinExponent, MaxExponent>,
        multiprecision::et_off>,
    Policy> {
  using type = std::integral_constant<int, 0>;
};

}  // namespace boost::math::constants
