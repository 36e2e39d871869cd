// How a requested precision becomes one of the supported ones.
#pragma once

#include "numbers/number_types.hpp"

namespace ostrel {

inline constexpr unsigned MAX_PRECISION = SUPPORTED_PRECISIONS.back();

// Smallest supported precision not below the request; 0 above MAX_PRECISION.
unsigned round_up_precision(unsigned precision);

}  // namespace ostrel
