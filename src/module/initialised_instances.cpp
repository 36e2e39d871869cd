/*
 * Raises TypeError for an instance whose holder was never constructed, naming the object's Python
 * class as read from its type's __name__ attribute.
 */
#include "module/initialised_instances.hpp"

#include <string>

namespace py = pybind11;

namespace ostrel {

void throw_not_initialised(const py::detail::value_and_holder& instance) {
  const py::handle object(reinterpret_cast<PyObject*>(instance.inst));
  const std::string name = py::str(py::type::handle_of(object).attr("__name__"));
  throw py::type_error("The " + name + " object is not initialised: its __init__ was never called");
}

}  // namespace ostrel
