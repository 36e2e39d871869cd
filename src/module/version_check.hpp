// The interpreter test of the module's initialisation: the version text must
// begin with the major.minor the module was built for, followed by a non-digit.
#pragma once

#include <cstring>
#include <string>

namespace ostrel {

inline bool interpreter_version_matches(const char* runtime_version, const char* compiled_version) {
  const std::size_t length = std::strlen(compiled_version);
  if (std::strncmp(runtime_version, compiled_version, length) != 0) {
    return false;
  }
  const char next = runtime_version[length];
  return next < '0' || next > '9';
}

inline std::string version_mismatch_message(const char* runtime_version,
                                            const char* compiled_version) {
  return std::string("Python version mismatch: module was compiled for Python ") +
         compiled_version + ", but the interpreter version is incompatible: " + runtime_version +
         ".";
}

}  // namespace ostrel
