// The Python face of the expression object.
#include <cstdint>
#include <ios>
#include <string>

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "expression/ostrel.hpp"
#include "module/initialised_instances.hpp"
#include "module/registration.hpp"
#include "numbers/evaluate.hpp"

namespace py = pybind11;

namespace ostrel {

namespace {

// `format` crosses the boundary as the unsigned 32-bit value of the flags.
using format_flags = std::uint32_t;

// A plain cast: every bit of the 32-bit value passes through unchanged, including bits that no
// named flag uses.
std::ios_base::fmtflags to_fmtflags(format_flags format) {
  return static_cast<std::ios_base::fmtflags>(format);
}

// Each wrapper takes format as a 32-bit unsigned integer, casts it to fmtflags and forwards the
// rest to the Ostrel method of the same name.
std::string get(const Ostrel& self, const text_values& variables_to_values, std::streamsize digits,
                format_flags format) {
  return self.get(variables_to_values, digits, to_fmtflags(format));
}

std::pair<std::string, std::string> get_pair(const Ostrel& self,
                                             const text_values& variables_to_values,
                                             std::streamsize digits, format_flags format) {
  return self.get_pair(variables_to_values, digits, to_fmtflags(format));
}

std::string get_derivative(const Ostrel& self, const std::string& variable,
                           const text_values& variables_to_values, std::streamsize digits,
                           format_flags format) {
  return self.get_derivative(variable, variables_to_values, digits, to_fmtflags(format));
}

std::string get_from_float(const Ostrel& self, const float_values& variables_to_values,
                           std::streamsize digits, format_flags format) {
  return self.get_from_float(variables_to_values, digits, to_fmtflags(format));
}

}  // namespace

void bind_ostrel(py::module_& module) {
  // Defaults shared by several methods: an empty value map, digits 0 and format 0, which is the
  // empty flag set.
  const py::arg_v no_values("variables_to_values", text_values{});
  const py::arg_v no_float_values("variables_to_values", float_values{});
  const py::arg_v default_digits("digits", 0);
  const py::arg_v default_format("format", 0);

  // The constructor's imaginary_unit default is the one-character string "i", read into a char;
  // precision defaults to 24. The properties use the same getters and setters as the named
  // methods, so both routes behave alike. copy uses take_ownership, so Python deletes the returned
  // object. evaluate has only the value-map argument and no digits or format.
  py::class_<Ostrel>(module, "Ostrel")
      .def(py::init<const std::string&, unsigned, char, bool>(), py::arg("expression"),
           py::arg_v("precision", 24), py::arg_v("imaginary_unit", "i"),
           py::arg_v("case_insensitive", false))
      .def("get_precision", &Ostrel::get_precision)
      .def("set_precision", &Ostrel::set_precision)
      .def_property("precision", &Ostrel::get_precision, &Ostrel::set_precision,
                    "Precision with which the calculations will be performed.")
      .def("get_expression", &Ostrel::get_expression)
      .def("set_expression", &Ostrel::set_expression)
      .def_property("expression", &Ostrel::get_expression, &Ostrel::set_expression,
                    "Ostrel expression that is ready for calculations.")
      .def("copy", &Ostrel::copy, py::return_value_policy::take_ownership,
           "Create copy of the Ostrel object.")
      .def("variables", &Ostrel::variables, py::return_value_policy::automatic,
           "Parsed variables from the expression.")
      .def("get", &get, no_values, default_digits, default_format,
           "Calculate the value of the parsed ostrel string using the passed string values of "
           "the variables.")
      .def("get_pair", &get_pair, no_values, default_digits, default_format,
           "Calculate the value and return it as a (real_part, imag_part) pair of strings, both "
           "formatted with the given digits/format. For real-only expressions the imaginary part "
           "is zero formatted with the same shape so the pair can be compared byte-for-byte "
           "against another get_pair() result.")
      .def("evaluate", &evaluate, no_values,
           "Evaluate the expression and return its value as an mp_real_<P> or mp_complex_<P> "
           "object; the returned type reflects whether the expression is real or complex.")
      .def("get_derivative", &get_derivative, py::arg("variable"), no_values, default_digits,
           default_format, "Calculate the value of the partial derivative of the ostrel.")
      .def("get_from_float", &get_from_float, no_float_values, default_digits, default_format,
           "Calculate the value of the parsed ostrel string using the passed real values of the "
           "variables.");
}

}  // namespace ostrel
