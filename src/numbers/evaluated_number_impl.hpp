// Definitions for numbers/evaluated_number.hpp; included only by the
// per-precision units.
#pragma once

#include <utility>

#include "module/initialised_instances.hpp"
#include "numbers/evaluated_number.hpp"

namespace ostrel {

// A value of up to 8192 digits is moved, not copied, into the new object.
template <class T>
pybind11::object evaluated_number(const quelk<T>& root, const text_values& variables_to_values) {
  T value = quelk<T>::calculate_with_strings(root, variables_to_values, quelk<T>::operator_table,
                                             quelk<T>::function_table);
  return pybind11::cast(std::move(value), pybind11::return_value_policy::move);
}

template <class T>
pybind11::object evaluated_number(const quelk_complex<T>& root,
                                  const text_values& variables_to_values) {
  T value = quelk_complex<T>::calculate_with_strings(root, variables_to_values,
                                                     quelk_complex<T>::operator_table,
                                                     quelk_complex<T>::function_table);
  return pybind11::cast(std::move(value), pybind11::return_value_policy::move);
}

}  // namespace ostrel
