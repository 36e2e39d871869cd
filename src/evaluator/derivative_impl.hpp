// Definitions of the derivative tables and the derivative engine of both
// evaluator templates.
#pragma once

#include <string>

#include "evaluator/derivative_engine.hpp"
#include "evaluator/derivative_tables.hpp"
#include "evaluator/quelk.hpp"
#include "evaluator/quelk_complex.hpp"

namespace ostrel {

// Each instantiation of quelk<T> gets one left-path table, built by make_left_path_table during
// dynamic initialization. As a static member of a class template, its initialization is unordered
// relative to other globals, so code run before main cannot rely on it.
template <class T>
const operator_table_type<T> quelk<T>::left_path_table =
    derivative::make_left_path_table<quelk<T>>();

// The derivative walk reads the right-path table only for nodes with two operands.
template <class T>
const operator_table_type<T> quelk<T>::right_path_table =
    derivative::make_right_path_table<quelk<T>>();

// Built from the same rule templates; the real-only cases in the rules, such as the zero checks of
// the power rule, drop out through is_complex_number.
template <class T>
const operator_table_type<T> quelk_complex<T>::left_path_table =
    derivative::make_left_path_table<quelk_complex<T>>();

template <class T>
const operator_table_type<T> quelk_complex<T>::right_path_table =
    derivative::make_right_path_table<quelk_complex<T>>();

// Every text value is checked and converted, in name order, before any derivative work. A bad
// value text is reported even when the variable is absent from the tree.
template <class T>
T quelk<T>::calculate_derivative_with_strings(const quelk& root, const std::string& variable,
                                              const text_values& variables_to_values,
                                              const operator_table_type<T>& operators,
                                              const function_table_type<T>& functions,
                                              const operator_table_type<T>& left_path,
                                              const operator_table_type<T>& right_path) {
  // The braced list builds a temporary tables object holding references to the four tables. It
  // lives until the full expression ends, which covers the whole walk.
  return derivative::derivative_with_strings(root, variable, variables_to_values,
                                             {operators, functions, left_path, right_path});
}

// Unlike the text form, values are used as given, with no check of their texts.
template <class T>
T quelk<T>::calculate_derivative(const quelk& node, const std::string& variable,
                                 const values_map<T>& values,
                                 const operator_table_type<T>& operators,
                                 const function_table_type<T>& functions,
                                 const operator_table_type<T>& left_path,
                                 const operator_table_type<T>& right_path) {
  return derivative::derivative_at(node, variable, values,
                                   {operators, functions, left_path, right_path});
}

// The search is iterative with a heap stack, so deep trees do not exhaust the call stack. It stops
// at the first matching variable node.
template <class T>
bool quelk<T>::contains_variable(const quelk& node, const std::string& variable) {
  return derivative::contains_variable(node, variable);
}

// The complex counterparts take the same path. Only the Node type differs, and with it the number
// type and its ZERO and ONE.
template <class T>
T quelk_complex<T>::calculate_derivative_with_strings(
    const quelk_complex& root, const std::string& variable, const text_values& variables_to_values,
    const operator_table_type<T>& operators, const function_table_type<T>& functions,
    const operator_table_type<T>& left_path, const operator_table_type<T>& right_path) {
  return derivative::derivative_with_strings(root, variable, variables_to_values,
                                             {operators, functions, left_path, right_path});
}

template <class T>
T quelk_complex<T>::calculate_derivative(const quelk_complex& node, const std::string& variable,
                                         const values_map<T>& values,
                                         const operator_table_type<T>& operators,
                                         const function_table_type<T>& functions,
                                         const operator_table_type<T>& left_path,
                                         const operator_table_type<T>& right_path) {
  return derivative::derivative_at(node, variable, values,
                                   {operators, functions, left_path, right_path});
}

template <class T>
bool quelk_complex<T>::contains_variable(const quelk_complex& node, const std::string& variable) {
  return derivative::contains_variable(node, variable);
}

}  // namespace ostrel
