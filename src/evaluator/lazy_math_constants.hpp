// Boost.Math builds each constant of a fixed-precision type during static
// initialisation. For the 8192-digit decimal type ln 2 alone takes seconds,
// and Boost.Math's asinh and acosh name it, so loading the module would stall.
// Declaring the real types to be of variable precision makes Boost.Math build
// such a constant on first use instead, once per thread, as the number
// library does for its own constants.
#pragma once

#include <type_traits>

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_dec_float.hpp>

namespace boost::math::constants {

template <unsigned Digits, class Policy>
struct construction_traits<
    boost::multiprecision::number<boost::multiprecision::cpp_dec_float<Digits>,
                                  boost::multiprecision::et_off>,
    Policy> {
  using type = std::integral_constant<int, 0>;
};

}  // namespace boost::math::constants
