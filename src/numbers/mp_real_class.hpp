// Registration of the Python class mp_real_<P> over real_number<P>. Each
// precision is instantiated in a translation unit of its own.
#pragma once

#include <pybind11/pybind11.h>

#include "numbers/number_types.hpp"

namespace ostrel {

template <unsigned P>
void bind_mp_real_class(pybind11::module_& module);

#define OSTREL_DECLARE_MP_REAL_CLASS(P) \
  extern template void bind_mp_real_class<P>(pybind11::module_ & module);
OSTREL_FOR_EACH_PRECISION(OSTREL_DECLARE_MP_REAL_CLASS)
#undef OSTREL_DECLARE_MP_REAL_CLASS

}  // namespace ostrel
