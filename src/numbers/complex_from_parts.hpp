// A complex number from two part texts, each read by the part type's own
// conversion (no brackets recognised), the real part first.
#pragma once

#include <string>

namespace ostrel {

template <class T>
T complex_from_part_texts(const std::string& real_text, const std::string& imag_text) {
  using part = decltype(T().real());
  const part real_part(real_text.c_str());
  const part imag_part(imag_text.c_str());
  return T(real_part, imag_part);
}

}  // namespace ostrel
