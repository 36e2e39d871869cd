/*
 * Publishes MAX_PRECISION as a module constant and round_up_precision as a module function with a
 * keyword argument named precision.
 */
#include <pybind11/pybind11.h>

#include "expression/precision_policy.hpp"
#include "module/registration.hpp"

namespace py = pybind11;

namespace ostrel {

void register_precision_policy(py::module_& module) {
  module.attr("MAX_PRECISION") = MAX_PRECISION;
  module.def("round_up_precision", &round_up_precision, py::arg("precision"),
             "Smallest supported precision >= the request; what a value is stored at.");
}

}  // namespace ostrel
