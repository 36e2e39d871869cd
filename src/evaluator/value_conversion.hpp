// Conversions into the evaluator number types. Complex values built here are
// real numbers: their imaginary part is +0, the value of the text "0.0".
#pragma once

#include <string>
#include <type_traits>

#include <boost/multiprecision/number.hpp>

#include "numbers/bounded_exponents.hpp"

namespace ostrel {

template <class T>
inline constexpr bool is_complex_number =
    boost::multiprecision::number_category<T>::value == boost::multiprecision::number_kind_complex;

template <class T>
using part_type = typename boost::multiprecision::component_type<T>::type;

template <class T>
T value_from_text(const char* text) {
  if constexpr (is_complex_number<T>) {
    return T(part_type<T>(with_exponents_bounded(text).c_str()), part_type<T>());
  } else {
    return decimal_float_from_text<T>(text);
  }
}

template <class T>
T value_from_text(const std::string& text) {
  return value_from_text<T>(text.c_str());
}

template <class T>
T value_from_double(double number) {
  if constexpr (is_complex_number<T>) {
    return T(part_type<T>(number), part_type<T>());
  } else {
    return T(number);
  }
}

template <class T>
T imaginary_unit_value() {
  static_assert(is_complex_number<T>);
  return T(part_type<T>(), part_type<T>(1));
}

}  // namespace ostrel
