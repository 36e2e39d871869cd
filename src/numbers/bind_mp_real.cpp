// The 11 real number classes, registered in ascending order of precision.
#include <cstddef>
#include <utility>

#include <pybind11/pybind11.h>

#include "module/registration.hpp"
#include "numbers/mp_real_class.hpp"
#include "numbers/number_types.hpp"

namespace ostrel {

namespace {

template <std::size_t... Index>
void bind_mp_real_classes(pybind11::module_& module, std::index_sequence<Index...>) {
  (bind_mp_real_class<precision_at<Index>>(module), ...);
}

}  // namespace

void bind_mp_real(pybind11::module_& module) {
  bind_mp_real_classes(module, std::make_index_sequence<PRECISION_COUNT>{});
}

}  // namespace ostrel
