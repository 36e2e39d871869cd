// The one-argument functions of both evaluators. Outside its domain a library
// function gives NaN or an infinity, which flows on through the calculation.
#pragma once

#include <boost/math/special_functions/hypot.hpp>
#include <boost/multiprecision/number.hpp>

#include "evaluator/value_conversion.hpp"
#include "numbers/number_types.hpp"

namespace ostrel::callbacks {

template <class T>
T sine(T x) {
  return sin(x);
}

template <class T>
T arcsine(T x) {
  return asin(x);
}

template <class T>
T cosine(T x) {
  return cos(x);
}

template <class T>
T arccosine(T x) {
  return acos(x);
}

template <class T>
T tangent(T x) {
  return tan(x);
}

template <class T>
T arctangent(T x) {
  return atan(x);
}

template <class T>
T natural_logarithm(T x) {
  return log(x);
}

template <class T>
T square_root(T x) {
  return sqrt(x);
}

template <class T>
T exponential(T x) {
  return exp(x);
}

template <class T>
T hyperbolic_sine(T x) {
  return sinh(x);
}

template <class T>
T hyperbolic_cosine(T x) {
  return cosh(x);
}

template <class T>
T hyperbolic_tangent(T x) {
  return tanh(x);
}

// For real numbers these are Boost.Math's functions under the policy that
// sets errno and returns NaN or an infinity instead of throwing.
template <class T>
T area_hyperbolic_sine(T x) {
  return asinh(x);
}

template <class T>
T area_hyperbolic_cosine(T x) {
  return acosh(x);
}

template <class T>
T area_hyperbolic_tangent(T x) {
  return atanh(x);
}

// -1, 0 or 1; NaN and infinities follow their sign flag.
template <class T>
T real_sign(T x) {
  return T(sign(x));
}

template <class T>
T real_absolute_value(T x) {
  return abs(x);
}

template <class T>
T real_logarithm_base_2(T x) {
  return log2(x);
}

template <class T>
T real_logarithm_base_10(T x) {
  return log10(x);
}

// The modulus as a real part; an infinite part raises std::overflow_error.
template <class T>
T complex_absolute_value(T x) {
  return T(boost::math::hypot(real(x), imag(x)), part_type<T>());
}

template <class T>
T complex_logarithm_base_2(T x) {
  return log(x) / log(value_from_text<T>("2"));
}

template <class T>
T complex_logarithm_base_10(T x) {
  return log(x) / log(value_from_text<T>("10"));
}

}  // namespace ostrel::callbacks
