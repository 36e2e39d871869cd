// Python names of the number classes: a prefix followed by the precision in
// decimal, as in mp_real_16 or mp_complex_8192.
#pragma once

#include <string>

namespace ostrel {

inline constexpr const char* REAL_CLASS_PREFIX = "mp_real_";
inline constexpr const char* COMPLEX_CLASS_PREFIX = "mp_complex_";

std::string number_class_name(const char* prefix, unsigned precision);

}  // namespace ostrel
