// Definition of bind_mp_complex_class, included only by its per-precision
// units.
#pragma once

#include <cstddef>
#include <functional>
#include <ios>
#include <string>

#include <pybind11/pybind11.h>

#include "module/initialised_instances.hpp"
#include "numbers/bounded_exponents.hpp"
#include "numbers/complex_abs.hpp"
#include "numbers/complex_from_parts.hpp"
#include "numbers/mp_complex_class.hpp"
#include "numbers/number_class_name.hpp"
#include "numbers/number_hash.hpp"
#include "numbers/number_operators.hpp"
#include "numbers/number_text.hpp"

namespace ostrel {

// Complex numbers have no order, hence no <, <=, > or >=. The operators are
// registered as such, so that an operand of any other type gives
// NotImplemented.
template <unsigned P>
void bind_mp_complex_class(pybind11::module_& module) {
  namespace py = pybind11;
  using T = complex_number<P>;

  // The lambda for __repr__ captures its own copy of name, so the text outlives this function; P =
  // 64 gives mp_complex_64.
  const std::string name = number_class_name(COMPLEX_CLASS_PREFIX, P);
  // The one-argument constructor reads a whole complex text through the type's own conversion once
  // its exponents are bounded; the two-argument one reads each part on its own, real first.
  // __hash__ maps zero parts of either sign to positive zero first, so values that compare equal
  // hash alike.
  py::class_<T>(module, name.c_str())
      .def(py::init(
          [](const std::string& text) { return T(with_exponents_bounded(text.c_str()).c_str()); }))
      .def(py::init(&complex_from_part_texts<T>), py::arg("real"), py::arg("imag"))
      .def("__add__", number_operator<T>(std::plus<>{}), py::is_operator())
      .def("__sub__", number_operator<T>(std::minus<>{}), py::is_operator())
      .def("__mul__", number_operator<T>(std::multiplies<>{}), py::is_operator())
      .def("__truediv__", number_operator<T>(std::divides<>{}), py::is_operator())
      .def("__neg__", &negated<T>, py::is_operator())
      .def("__eq__", number_operator<T>(std::equal_to<>{}), py::is_operator())
      .def("__ne__", number_operator<T>(std::not_equal_to<>{}), py::is_operator())
      .def("__pow__", number_operator<T>(power{}), py::is_operator())
      .def("__abs__", &complex_abs<T>)
      .def("__hash__", [](const T& value) -> std::size_t { return complex_hash(value); })
      .def("__repr__", [name](const T& value) { return name + "('" + default_text(value) + "')"; })
      .def(
          "real",
          [](const T& value, const std::streamsize digits, const format_bits format) {
            // Formats the part as a lone binary float: the digit range check, the fixed-notation
            // bound, the correction of a count asking for -1 significant digits, and the sign rule
            // all apply to this part only, so a negative part that rounds to zero prints unsigned.
            return formatted_text(value.real(), digits, format);
          },
          py::arg("digits") = 0, py::arg("format") = 0, "Real part formatted as a string.")
      .def(
          "imag",
          [](const T& value, const std::streamsize digits, const format_bits format) {
            // Same path as real, so a negative zero imaginary part prints unsigned here even
            // though the value keeps its sign.
            return formatted_text(value.imag(), digits, format);
          },
          py::arg("digits") = 0, py::arg("format") = 0, "Imaginary part formatted as a string.")
      .def(
          "str",
          [](const T& value, const std::streamsize digits, const format_bits format) {
            // Under fixed notation both parts are bounded before anything is written; the sign
            // rule looks only at the first character, so a text that opens with a bracket keeps
            // every minus inside it.
            return formatted_text(value, digits, format);
          },
          py::arg("digits") = 0, py::arg("format") = 0,
          "Returns the number formatted as a string. Non-zero imaginary part renders as "
          "(real,imag); a zero one renders as just real.");
}

}  // namespace ostrel
