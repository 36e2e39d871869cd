// Ostrel.evaluate: the value of the expression as an mp_real_<P> or
// mp_complex_<P> object, the class following the object's kind and effective
// precision.
#pragma once

#include <pybind11/pybind11.h>

#include "expression/ostrel.hpp"

namespace ostrel {

pybind11::object evaluate(const Ostrel& object, const text_values& variables_to_values);

}  // namespace ostrel
