// The operator methods of the number classes.
//
// They take the right-hand operand by pointer: an object of any other type
// fails the conversion, so the method answers NotImplemented, while None
// converts to a null pointer and is refused with an empty RuntimeError.
#pragma once

#include <stdexcept>

namespace ostrel {

template <class T>
const T& required_operand(const T* operand) {
  if (operand == nullptr) {
    throw std::runtime_error("");
  }
  return *operand;
}

// An operator method over two values of T from a function object over two
// values, as the binding layer calls it: self by reference, the other by
// pointer.
template <class T, class Operation>
auto number_operator(const Operation operation) {
  return [operation](const T& self, const T* other) {
    return operation(self, required_operand(other));
  };
}

template <class T>
T negated(const T& value) {
  return -value;
}

struct power {
  template <class T>
  T operator()(const T& base, const T& exponent) const {
    return pow(base, exponent);
  }
};

}  // namespace ostrel
