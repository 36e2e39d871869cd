// Absolute value of a complex number: the hypotenuse of its parts as a real
// value with a positive zero imaginary part.
#pragma once

#include <boost/math/special_functions/hypot.hpp>

namespace ostrel {

// Boost.Math's default policy raises std::overflow_error when a part is
// infinite; a NaN part gives a NaN result.
template <class T>
T complex_abs(const T& value) {
  return T(boost::math::hypot(abs(value.real()), abs(value.imag())));
}

}  // namespace ostrel
