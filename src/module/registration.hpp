// One registration function per concept; define_module calls them in order.
#pragma once

#include <pybind11/pybind11.h>

namespace ostrel {

void register_precision_policy(pybind11::module_& module);
void bind_fmt_flags(pybind11::module_& module);
void bind_ostrel(pybind11::module_& module);
void bind_mp_real(pybind11::module_& module);
void bind_mp_complex(pybind11::module_& module);

}  // namespace ostrel
