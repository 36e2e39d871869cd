// __hash__ of the number classes: the string hash of the default text.
#pragma once

#include <cstddef>

#include "numbers/number_text.hpp"
#include "numbers/text_hash.hpp"

namespace ostrel {

template <class T>
std::size_t real_hash(const T& value) {
  return hash_text(default_text(value));
}

// A complex part may be a zero of either sign, and zeros of either sign
// compare equal, so both are hashed as positive zero.
template <class T>
std::size_t complex_hash(const T& value) {
  auto real_part = value.real();
  auto imag_part = value.imag();
  if (real_part.is_zero()) {
    real_part = 0;
  }
  if (imag_part.is_zero()) {
    imag_part = 0;
  }
  return hash_text(default_text(T(real_part, imag_part)));
}

}  // namespace ostrel
