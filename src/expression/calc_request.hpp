// What a calculating method hands to its visitor for one call.
#pragma once

#include <ios>
#include <string>

namespace ostrel {

template <class Values>
struct CalcRequest {
  const Values& variables_to_values;
  std::streamsize digits;
  std::ios_base::fmtflags format;
  char imaginary_unit;
};

// The request of get_derivative, with the name to differentiate by.
template <class Values>
struct DerivativeRequest {
  const std::string& variable;
  const Values& variables_to_values;
  std::streamsize digits;
  std::ios_base::fmtflags format;
  char imaginary_unit;
};

}  // namespace ostrel
