// FmtFlags: names for the stream formatting flags that `format` arguments take.
// A namespace class over the unsigned 32-bit flag type, with no constructor.
#include <cstdint>
#include <ios>

#include <pybind11/pybind11.h>

#include "module/registration.hpp"

namespace py = pybind11;

namespace ostrel {

namespace {

using flags = std::uint32_t;

// Python holds the flags as a 32-bit unsigned value, so the casts both ways rely on fmtflags
// having that size, checked at compile time.
static_assert(sizeof(std::ios_base::fmtflags) == sizeof(flags));

// Binary operators return a new flags value and leave both operands unchanged.
flags flags_or(const flags& a, const flags& b) { return a | b; }
flags flags_and(const flags& a, const flags& b) { return a & b; }
flags flags_xor(const flags& a, const flags& b) { return a ^ b; }
// The in-place forms change the left operand and return it.
flags& flags_ior(flags& a, const flags& b) { return a |= b; }
flags& flags_iand(flags& a, const flags& b) { return a &= b; }
flags& flags_ixor(flags& a, const flags& b) { return a ^= b; }
// Flips all 32 bits, including bits that no named flag uses.
flags flags_invert(const flags& a) { return ~a; }

// Getter for a static property: the class argument is ignored and the flag is returned as its
// 32-bit value.
template <std::ios_base::fmtflags Flag>
flags flag_value(const py::object& /*cls*/) {
  return static_cast<flags>(Flag);
}

}  // namespace

void bind_fmt_flags(py::module_& module) {
  // No constructor is defined, so Python gets values only from the static properties and the
  // operators; "default" is the empty set, value 0, and adjustfield and floatfield are the
  // standard masks left|right|internal and scientific|fixed.
  py::class_<flags>(module, "FmtFlags")
      .def("__or__", &flags_or, py::is_operator())
      .def("__and__", &flags_and, py::is_operator())
      .def("__xor__", &flags_xor, py::is_operator())
      .def("__ior__", &flags_ior, py::is_operator())
      .def("__iand__", &flags_iand, py::is_operator())
      .def("__ixor__", &flags_ixor, py::is_operator())
      .def("__invert__", &flags_invert, py::is_operator())
      .def_property_readonly_static("default", &flag_value<std::ios_base::fmtflags{}>)
      .def_property_readonly_static("fixed", &flag_value<std::ios_base::fixed>)
      .def_property_readonly_static("internal", &flag_value<std::ios_base::internal>)
      .def_property_readonly_static("left", &flag_value<std::ios_base::left>)
      .def_property_readonly_static("right", &flag_value<std::ios_base::right>)
      .def_property_readonly_static("scientific", &flag_value<std::ios_base::scientific>)
      .def_property_readonly_static("showpoint", &flag_value<std::ios_base::showpoint>)
      .def_property_readonly_static("showpos", &flag_value<std::ios_base::showpos>)
      .def_property_readonly_static("skipws", &flag_value<std::ios_base::skipws>)
      .def_property_readonly_static("unitbuf", &flag_value<std::ios_base::unitbuf>)
      .def_property_readonly_static("uppercase", &flag_value<std::ios_base::uppercase>)
      .def_property_readonly_static("adjustfield", &flag_value<std::ios_base::adjustfield>)
      .def_property_readonly_static("floatfield", &flag_value<std::ios_base::floatfield>);
}

}  // namespace ostrel
