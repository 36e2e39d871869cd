// Registration of the Python class mp_complex_<P> over complex_number<P>. Each
// precision is instantiated in a translation unit of its own.
#pragma once

#include <pybind11/pybind11.h>

#include "numbers/number_types.hpp"

namespace ostrel {

template <unsigned P>
void bind_mp_complex_class(pybind11::module_& module);

#define OSTREL_DECLARE_MP_COMPLEX_CLASS(P) \
  extern template void bind_mp_complex_class<P>(pybind11::module_ & module);
OSTREL_FOR_EACH_PRECISION(OSTREL_DECLARE_MP_COMPLEX_CLASS)
#undef OSTREL_DECLARE_MP_COMPLEX_CLASS

}  // namespace ostrel
