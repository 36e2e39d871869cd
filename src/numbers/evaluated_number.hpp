// The value of an expression tree as a new Python number object of the class
// registered for its number type. Instantiated per precision; declared here
// for everyone else.
#pragma once

#include <pybind11/pybind11.h>

#include "evaluator/evaluator_instances.hpp"

namespace ostrel {

template <class T>
pybind11::object evaluated_number(const quelk<T>& root, const text_values& variables_to_values);
template <class T>
pybind11::object evaluated_number(const quelk_complex<T>& root,
                                  const text_values& variables_to_values);

#define OSTREL_DECLARE_EVALUATED_NUMBER(P)                                                   \
  extern template pybind11::object evaluated_number(const quelk<real_number<P>>&,            \
                                                    const text_values&);                     \
  extern template pybind11::object evaluated_number(const quelk_complex<complex_number<P>>&, \
                                                    const text_values&);
OSTREL_FOR_EACH_PRECISION(OSTREL_DECLARE_EVALUATED_NUMBER)
#undef OSTREL_DECLARE_EVALUATED_NUMBER

}  // namespace ostrel
