// ZERO, ONE and the operator and function tables of both evaluators, one set
// per number type, built at load and only read afterwards.
#pragma once

#include <initializer_list>

#include "evaluator/function_callbacks.hpp"
#include "evaluator/operator_callbacks.hpp"
#include "evaluator/quelk.hpp"
#include "evaluator/quelk_complex.hpp"
#include "evaluator/value_conversion.hpp"

namespace ostrel {

namespace tables {

// The entries of an operator table as a braced list, which is how each evaluator hands its own
// operators to operators_with.
template <class T>
using operator_entries = std::initializer_list<typename operator_table_type<T>::value_type>;

template <class T>
using function_entries = std::initializer_list<typename function_table_type<T>::value_type>;

// The operators both evaluators have, with those of one evaluator only.
template <class Node>
operator_table_type<typename Node::number_type> operators_with(
    operator_entries<typename Node::number_type> own) {
  // The eight operators shared by both evaluators, each a callback instantiated for Node, so ZERO
  // and ONE come from Node's own members.
  operator_table_type<typename Node::number_type> table{
      {"|", &callbacks::logical_or<Node>}, {"&", &callbacks::logical_and<Node>},
      {"=", &callbacks::equal_to<Node>},   {"+", &callbacks::sum<Node>},
      {"-", &callbacks::difference<Node>}, {"/", &callbacks::quotient<Node>},
      {"*", &callbacks::product<Node>},    {"^", &callbacks::power<Node>},
  };
  // std::map::insert skips keys already present, so an own entry that reuses a shared symbol does
  // not replace the shared callback.
  table.insert(own);
  return table;
}

// The functions both evaluators take from the number library, with those
// each evaluator computes in its own way.
template <class T>
function_table_type<T> functions_with(function_entries<T> own) {
  function_table_type<T> table{
      {"sin", &callbacks::sine<T>},
      {"asin", &callbacks::arcsine<T>},
      {"cos", &callbacks::cosine<T>},
      {"acos", &callbacks::arccosine<T>},
      {"tan", &callbacks::tangent<T>},
      {"atan", &callbacks::arctangent<T>},
      {"log", &callbacks::natural_logarithm<T>},
      {"sqrt", &callbacks::square_root<T>},
      {"exp", &callbacks::exponential<T>},
      {"sinh", &callbacks::hyperbolic_sine<T>},
      {"cosh", &callbacks::hyperbolic_cosine<T>},
      {"tanh", &callbacks::hyperbolic_tangent<T>},
      {"asinh", &callbacks::area_hyperbolic_sine<T>},
      {"acosh", &callbacks::area_hyperbolic_cosine<T>},
      {"atanh", &callbacks::area_hyperbolic_tangent<T>},
  };
  // As with operators, an own entry named like a shared function, for example "sin", would be
  // dropped and the shared callback kept.
  table.insert(own);
  return table;
}

}  // namespace tables

// Logic and comparison operators return ZERO and ONE, and quotient refuses any divisor that
// compares equal to ZERO.
template <class T>
const T quelk<T>::ZERO = T("0");

template <class T>
const T quelk<T>::ONE = T("1");

// Only the real evaluator adds '>' and '<', so its table has ten operators.
template <class T>
const operator_table_type<T> quelk<T>::operator_table = tables::operators_with<quelk<T>>({
    {">", &callbacks::greater_than<quelk<T>>},
    {"<", &callbacks::less_than<quelk<T>>},
});

// "sign" exists only here; the complex table has no entry for it.
template <class T>
const function_table_type<T> quelk<T>::function_table = tables::functions_with<T>({
    {"sign", &callbacks::real_sign<T>},
    {"abs", &callbacks::real_absolute_value<T>},
    {"log2", &callbacks::real_logarithm_base_2<T>},
    {"log10", &callbacks::real_logarithm_base_10<T>},
});

// The complex constants are read through value_from_text, unlike the real ones, which are built
// directly from their text.
template <class T>
const T quelk_complex<T>::ZERO = value_from_text<T>("0.0");

template <class T>
const T quelk_complex<T>::ONE = value_from_text<T>("1.0");

// An empty list leaves the complex evaluator with just the eight shared operators.
template <class T>
const operator_table_type<T> quelk_complex<T>::operator_table =
    tables::operators_with<quelk_complex<T>>({});

// The complex evaluator gets its own abs, log2 and log10 but no "sign".
template <class T>
const function_table_type<T> quelk_complex<T>::function_table = tables::functions_with<T>({
    {"abs", &callbacks::complex_absolute_value<T>},
    {"log2", &callbacks::complex_logarithm_base_2<T>},
    {"log10", &callbacks::complex_logarithm_base_10<T>},
});

}  // namespace ostrel
