// Entry point of the extension: the interpreter check, then the registration of
// everything Python sees, in a fixed order.
#include <pybind11/pybind11.h>

#include "module/registration.hpp"
#include "module/version_check.hpp"

namespace py = pybind11;

namespace {

constexpr const char* MODULE_DOC =
    "\n"
    "        Arbitrary-precision ostrel parser and solver.\n"
    "        -----------------------\n"
    "\n"
    "        .. currentmodule:: ostrel\n"
    "\n"
    "        .. autosummary::\n"
    "           :toctree: _generate\n"
    "    ";

void define_module(py::module_& module) {
  module.attr("__doc__") = MODULE_DOC;
  ostrel::register_precision_policy(module);
  ostrel::bind_fmt_flags(module);
  ostrel::bind_ostrel(module);
  ostrel::bind_mp_real(module);
  ostrel::bind_mp_complex(module);
  module.attr("__version__") = "6.0.0";
}

py::module_::module_def ostrel_module_def;

}  // namespace

// What PYBIND11_MODULE generates, with the version test in a function of its own.
extern "C" PYBIND11_EXPORT PyObject* PyInit__ostrel() {
  constexpr const char* compiled_version =
      PYBIND11_TOSTRING(PY_MAJOR_VERSION) "." PYBIND11_TOSTRING(PY_MINOR_VERSION);
  const char* runtime_version = Py_GetVersion();
  if (!ostrel::interpreter_version_matches(runtime_version, compiled_version)) {
    PyErr_SetString(PyExc_ImportError,
                    ostrel::version_mismatch_message(runtime_version, compiled_version).c_str());
    return nullptr;
  }
  PYBIND11_ENSURE_INTERNALS_READY
  auto module = py::module_::create_extension_module("_ostrel", nullptr, &ostrel_module_def);
  try {
    define_module(module);
    return module.ptr();
  }
  PYBIND11_CATCH_INIT_EXCEPTIONS
}
