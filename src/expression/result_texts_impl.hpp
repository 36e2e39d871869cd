// Definitions for src/expression/result_texts.hpp; included only by the
// per-precision units.
#pragma once

#include <boost/multiprecision/complex_adaptor.hpp>

#include "evaluator/calculation.hpp"
#include "expression/result_texts.hpp"
#include "numbers/digit_count.hpp"
#include "numbers/number_text.hpp"

namespace ostrel {

// The value texts are checked and converted before the digit count, so their
// errors come first; a count out of range still costs no calculation.
template <class T, class Request>
values_map<T> values_of_text_request(const Request& request) {
  // checked_values<T> turns each value text into T, so a bad value text throws before check_digits
  // runs.
  values_map<T> values = checked_values<T>(request.variables_to_values);
  check_digits(request.digits);
  return values;
}

template <class T>
std::string real_text(const T& value, std::streamsize digits, std::ios_base::fmtflags format) {
  // digits and format go unchanged to the number type's own str conversion.
  return value.str(digits, format);
}

template <class T>
std::string complex_text(const T& value, std::streamsize digits, std::ios_base::fmtflags format,
                         char imaginary_unit) {
  // Parts "a" and "b" with unit 'j' give "a+j*(b)"; the parentheses keep a negative imaginary part
  // readable, as in "+j*(-2)".
  std::string text = number_type_text(real(value), digits, format);
  text += '+';
  text += imaginary_unit;
  text += "*(";
  text += number_type_text(imag(value), digits, format);
  text += ')';
  return text;
}

template <class T>
std::string value_text(const quelk<T>& root, const CalcRequest<text_values>& request) {
  // The values map comes from values_of_text_request, so a bad value text or digit count throws
  // before calculate runs.
  const T value = quelk<T>::calculate(root, values_of_text_request<T>(request),
                                      quelk<T>::operator_table, quelk<T>::function_table);
  return real_text(value, request.digits, request.format);
}

template <class T>
std::string value_text(const quelk_complex<T>& root, const CalcRequest<text_values>& request) {
  const T value = quelk_complex<T>::calculate(root, values_of_text_request<T>(request),
                                              quelk_complex<T>::operator_table,
                                              quelk_complex<T>::function_table);
  return complex_text(value, request.digits, request.format, request.imaginary_unit);
}

template <class T>
std::string float_value_text(const quelk<T>& root, const CalcRequest<float_values>& request) {
  // Unlike the text paths, neither checked_values nor check_digits runs before
  // calculate_with_floats.
  const T value = quelk<T>::calculate_with_floats(
      root, request.variables_to_values, quelk<T>::operator_table, quelk<T>::function_table);
  return real_text(value, request.digits, request.format);
}

template <class T>
std::string float_value_text(const quelk_complex<T>& root,
                             const CalcRequest<float_values>& request) {
  const T value = quelk_complex<T>::calculate_with_floats(root, request.variables_to_values,
                                                          quelk_complex<T>::operator_table,
                                                          quelk_complex<T>::function_table);
  return complex_text(value, request.digits, request.format, request.imaginary_unit);
}

template <class T>
text_pair value_pair(const quelk<T>& root, const CalcRequest<text_values>& request) {
  const T value = quelk<T>::calculate(root, values_of_text_request<T>(request),
                                      quelk<T>::operator_table, quelk<T>::function_table);
  std::string value_part = real_text(value, request.digits, request.format);
  // Zero is formatted with the same digits and format, so a real pair has the same shape as a
  // complex one.
  std::string zero_part = real_text(T(0), request.digits, request.format);
  return {std::move(value_part), std::move(zero_part)};
}

template <class T>
text_pair value_pair(const quelk_complex<T>& root, const CalcRequest<text_values>& request) {
  const T value = quelk_complex<T>::calculate(root, values_of_text_request<T>(request),
                                              quelk_complex<T>::operator_table,
                                              quelk_complex<T>::function_table);
  // Each part is formatted separately, so the pair holds neither the '+' nor the imaginary unit
  // that complex_text adds.
  std::string re = number_type_text(real(value), request.digits, request.format);
  std::string im = number_type_text(imag(value), request.digits, request.format);
  return {std::move(re), std::move(im)};
}

template <class T>
std::string derivative_text(const quelk<T>& root, const DerivativeRequest<text_values>& request) {
  using evaluator = quelk<T>;
  // Besides the operator and function tables, the derivative calculation also gets the left and
  // right path tables.
  const T value = evaluator::calculate_derivative(
      root, request.variable, values_of_text_request<T>(request), evaluator::operator_table,
      evaluator::function_table, evaluator::left_path_table, evaluator::right_path_table);
  return real_text(value, request.digits, request.format);
}

template <class T>
std::string derivative_text(const quelk_complex<T>& root,
                            const DerivativeRequest<text_values>& request) {
  using evaluator = quelk_complex<T>;
  const T value = evaluator::calculate_derivative(
      root, request.variable, values_of_text_request<T>(request), evaluator::operator_table,
      evaluator::function_table, evaluator::left_path_table, evaluator::right_path_table);
  return complex_text(value, request.digits, request.format, request.imaginary_unit);
}

}  // namespace ostrel
