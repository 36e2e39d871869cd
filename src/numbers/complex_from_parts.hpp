// A complex number from two part texts, each read by the part type's own
// conversion (no brackets recognised), the real part first.
#pragma once

#include <string>

#include "numbers/bounded_exponents.hpp"

namespace ostrel {

template <class T>
T complex_from_part_texts(const std::string& real_text, const std::string& imag_text) {
  using part = decltype(T().real());
  const part real_part(with_exponents_bounded(real_text.c_str()).c_str());
  const part imag_part(with_exponents_bounded(imag_text.c_str()).c_str());
  return T(real_part, imag_part);
}

}  // namespace ostrel
