// Definition of bind_mp_real_class, included only by its per-precision units.
#pragma once

#include <cstddef>
#include <functional>
#include <ios>
#include <string>

#include <pybind11/pybind11.h>

#include "module/initialised_instances.hpp"
#include "numbers/mp_real_class.hpp"
#include "numbers/number_class_name.hpp"
#include "numbers/number_hash.hpp"
#include "numbers/number_operators.hpp"
#include "numbers/number_text.hpp"
#include "numbers/real_text_refusals.hpp"

namespace ostrel {

// The operators are registered as such, so that an operand of any other type
// (another precision, a complex number, a Python number) gives NotImplemented.
template <unsigned P>
void bind_mp_real_class(pybind11::module_& module) {
  namespace py = pybind11;
  using T = real_number<P>;

  // The lambda for __repr__ holds its own copy of name; P = 16 gives the class mp_real_16 and a
  // repr of the form mp_real_16('...') around the default text.
  const std::string name = number_class_name(REAL_CLASS_PREFIX, P);
  // Construction from text goes through real_from_text with the raw characters. Unlike the complex
  // class, this one also registers <, <=, > and >=, and __abs__ wraps the result of abs in a new
  // value of the same type.
  py::class_<T>(module, name.c_str())
      .def(py::init([](const std::string& text) { return real_from_text<T>(text.c_str()); }))
      .def("__add__", number_operator<T>(std::plus<>{}), py::is_operator())
      .def("__sub__", number_operator<T>(std::minus<>{}), py::is_operator())
      .def("__mul__", number_operator<T>(std::multiplies<>{}), py::is_operator())
      .def("__truediv__", number_operator<T>(std::divides<>{}), py::is_operator())
      .def("__neg__", &negated<T>, py::is_operator())
      .def("__eq__", number_operator<T>(std::equal_to<>{}), py::is_operator())
      .def("__ne__", number_operator<T>(std::not_equal_to<>{}), py::is_operator())
      .def("__lt__", number_operator<T>(std::less<>{}), py::is_operator())
      .def("__le__", number_operator<T>(std::less_equal<>{}), py::is_operator())
      .def("__gt__", number_operator<T>(std::greater<>{}), py::is_operator())
      .def("__ge__", number_operator<T>(std::greater_equal<>{}), py::is_operator())
      .def("__pow__", number_operator<T>(power{}), py::is_operator())
      .def("__abs__", [](const T& value) { return T(abs(value)); })
      .def("__hash__", [](const T& value) -> std::size_t { return real_hash(value); })
      .def("__repr__", [name](const T& value) { return name + "('" + default_text(value) + "')"; })
      .def(
          "str",
          [](const T& value, const std::streamsize digits, const format_bits format) {
            // With the decimal backend the count reaches the number type unchanged and no
            // fixed-notation bound is checked; only the range check on digits and the sign rule
            // apply.
            return formatted_text(value, digits, format);
          },
          py::arg("digits") = 0, py::arg("format") = 0,
          "Returns the number formatted as a string, with at least precision digits.");
}

}  // namespace ostrel
