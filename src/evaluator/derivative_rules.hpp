// Local derivatives of every operator (with respect to each operand) and of
// every one-argument function, as values at the operand values of a node.
// Each rule has the binary_callback shape: rule(a, b) for an operator,
// rule(x, ZERO) for a function. Node is quelk<T> or quelk_complex<T>, whose
// ZERO and ONE the rules read.
#pragma once

#include <stdexcept>
#include <string>

#include "evaluator/value_conversion.hpp"

namespace ostrel::derivative {

template <class Node>
using number_of = typename Node::number_type;

[[noreturn]] inline void refuse(const char* message) { throw std::invalid_argument(message); }

// Operators.

template <class Node>
number_of<Node> zero_rule(number_of<Node> /*a*/, number_of<Node> /*b*/) {
  return Node::ZERO;
}

template <class Node>
number_of<Node> one_rule(number_of<Node> /*a*/, number_of<Node> /*b*/) {
  return Node::ONE;
}

template <class Node>
number_of<Node> minus_one_rule(number_of<Node> /*a*/, number_of<Node> /*b*/) {
  return Node::ZERO - Node::ONE;
}

// d(a*b)/da
template <class Node>
number_of<Node> product_left_rule(number_of<Node> /*a*/, number_of<Node> b) {
  return b;
}

// d(a*b)/db
template <class Node>
number_of<Node> product_right_rule(number_of<Node> a, number_of<Node> /*b*/) {
  return a;
}

template <class Node>
number_of<Node> quotient_left_rule(number_of<Node> /*a*/, number_of<Node> b) {
  using T = number_of<Node>;
  if (b == Node::ZERO) {
    refuse("Division by zero during the computation the left path of the derivative");
  }
  return T(1) / b;
}

template <class Node>
number_of<Node> quotient_right_rule(number_of<Node> a, number_of<Node> b) {
  if (b == Node::ZERO) {
    refuse("Division by zero during the computation of right path of the derivative");
  }
  return Node::ZERO - a / (b * b);
}

// d(a^b)/da. The real rule gives 0 for a zero exponent whatever the base, and
// refuses the vertical tangent of a zero base; the complex one has no special
// cases.
template <class Node>
number_of<Node> power_left_rule(number_of<Node> a, number_of<Node> b) {
  if constexpr (!is_complex_number<number_of<Node>>) {
    if (b == Node::ZERO) {
      return Node::ZERO;
    }
    if (a == Node::ZERO && b < Node::ONE) {
      refuse(
          "Infinite slope (base 0, exponent < 1) during the computation of the power derivative");
    }
  }
  return pow(a, b - Node::ONE) * b;
}

// d(a^b)/db
template <class Node>
number_of<Node> power_right_rule(number_of<Node> a, number_of<Node> b) {
  if (a == Node::ZERO) {
    refuse("Division by zero during the computation of the power derivative (log(0) of the base)");
  }
  return log(a) * pow(a, b);
}

// Functions; the second value is always ZERO and unused.

template <class Node>
number_of<Node> sin_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  return cos(x);
}

template <class Node>
number_of<Node> asin_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  if (x * x == Node::ONE) {
    refuse("Division by zero during the computation of the arcsin derivative");
  }
  return Node::ONE / sqrt(Node::ONE - x * x);
}

template <class Node>
number_of<Node> cos_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  return Node::ZERO - sin(x);
}

template <class Node>
number_of<Node> acos_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  if (x * x == Node::ONE) {
    refuse("Division by zero during the computation of the arccos derivative");
  }
  return Node::ZERO - Node::ONE / sqrt(Node::ONE - x * x);
}

template <class Node>
number_of<Node> tan_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  if (cos(x) == Node::ZERO) {
    refuse("Division by zero during the computation of the tangent derivative");
  }
  return Node::ONE / (cos(x) * cos(x));
}

template <class Node>
number_of<Node> atan_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  return Node::ONE / (x * x + Node::ONE);
}

template <class Node>
number_of<Node> log_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  if (x == Node::ZERO) {
    refuse("Division by zero during the computation of the natural logarithm derivative");
  }
  return Node::ONE / x;
}

template <class Node>
number_of<Node> sqrt_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  if (sqrt(x) == Node::ZERO) {
    refuse("Division by zero during the computation of the sqrt derivative");
  }
  return Node::ONE / (sqrt(x) * 2);
}

template <class Node>
number_of<Node> exp_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  return exp(x);
}

// Real: the sign of x (0 at zero; NaN and infinities by their sign flag).
template <class Node>
number_of<Node> abs_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  using T = number_of<Node>;
  if constexpr (is_complex_number<T>) {
    refuse("Not implemented: abs() derivative");
  } else {
    return T(sign(x));
  }
}

// The logarithm of the base is built on the first call that passes the guard
// and kept for the life of the process.
template <class Node>
number_of<Node> log2_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  using T = number_of<Node>;
  if (x == Node::ZERO) {
    refuse("Division by zero during the computation of the log2 derivative");
  }
  static const T ln_2 = log(value_from_text<T>("2"));
  return Node::ONE / (x * ln_2);
}

template <class Node>
number_of<Node> log10_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  using T = number_of<Node>;
  if (x == Node::ZERO) {
    refuse("Division by zero during the computation of the log10 derivative");
  }
  static const T ln_10 = log(value_from_text<T>("10"));
  return Node::ONE / (x * ln_10);
}

template <class Node>
number_of<Node> sinh_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  return cosh(x);
}

template <class Node>
number_of<Node> cosh_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  return sinh(x);
}

template <class Node>
number_of<Node> tanh_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  return Node::ONE / (cosh(x) * cosh(x));
}

// Only the complex argument can reach the poles at x = +-i.
template <class Node>
number_of<Node> asinh_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  if constexpr (is_complex_number<number_of<Node>>) {
    if (x * x + Node::ONE == Node::ZERO) {
      refuse("Division by zero during the computation of the asinh derivative");
    }
  }
  return Node::ONE / sqrt(x * x + Node::ONE);
}

template <class Node>
number_of<Node> acosh_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  if (x * x == Node::ONE) {
    refuse("Division by zero during the computation of the acosh derivative");
  }
  return Node::ONE / sqrt(x * x - Node::ONE);
}

template <class Node>
number_of<Node> atanh_rule(number_of<Node> x, number_of<Node> /*unused*/) {
  if (x * x == Node::ONE) {
    refuse("Division by zero during the computation of the atanh derivative");
  }
  return Node::ONE / (Node::ONE - x * x);
}

}  // namespace ostrel::derivative
