// The binary operators of both evaluators, one free function per operator
// over the node class, whose ZERO and ONE are the results of logic and
// comparison. Operands come by value, left first.
#pragma once

#include <boost/multiprecision/number.hpp>

#include "evaluator/calculation_errors.hpp"
#include "evaluator/value_conversion.hpp"

namespace ostrel::callbacks {

template <class Node>
using number_of = typename Node::number_type;

// Equality of real numbers in which a NaN equals nothing, itself included.
template <class Real>
bool equal_and_not_nan(const Real& a, const Real& b) {
  return !isnan(a) && !isnan(b) && a.compare(b) == 0;
}

template <class T>
bool values_equal(const T& a, const T& b) {
  if constexpr (is_complex_number<T>) {
    return equal_and_not_nan(real(a), real(b)) && equal_and_not_nan(imag(a), imag(b));
  } else {
    return equal_and_not_nan(a, b);
  }
}

template <class Node>
bool is_zero(const number_of<Node>& x) {
  return x == Node::ZERO;
}

template <class Node>
number_of<Node> logical_or(number_of<Node> a, number_of<Node> b) {
  return !is_zero<Node>(a) || !is_zero<Node>(b) ? Node::ONE : Node::ZERO;
}

template <class Node>
number_of<Node> logical_and(number_of<Node> a, number_of<Node> b) {
  return is_zero<Node>(a) || is_zero<Node>(b) ? Node::ZERO : Node::ONE;
}

template <class Node>
number_of<Node> equal_to(number_of<Node> a, number_of<Node> b) {
  return values_equal(a, b) ? Node::ONE : Node::ZERO;
}

template <class Node>
number_of<Node> greater_than(number_of<Node> a, number_of<Node> b) {
  return !isnan(a) && !isnan(b) && a.compare(b) > 0 ? Node::ONE : Node::ZERO;
}

template <class Node>
number_of<Node> less_than(number_of<Node> a, number_of<Node> b) {
  return !isnan(a) && !isnan(b) && a.compare(b) < 0 ? Node::ONE : Node::ZERO;
}

template <class Node>
number_of<Node> sum(number_of<Node> a, number_of<Node> b) {
  return a + b;
}

template <class Node>
number_of<Node> difference(number_of<Node> a, number_of<Node> b) {
  return a - b;
}

template <class Node>
number_of<Node> product(number_of<Node> a, number_of<Node> b) {
  return a * b;
}

// A zero divisor of either sign is refused rather than giving an infinity;
// a NaN or infinite divisor is not zero and divides.
template <class Node>
number_of<Node> quotient(number_of<Node> a, number_of<Node> b) {
  if (is_zero<Node>(b)) {
    throw_division_by_zero();
  }
  return a / b;
}

template <class Node>
number_of<Node> power(number_of<Node> a, number_of<Node> b) {
  return pow(a, b);
}

}  // namespace ostrel::callbacks
