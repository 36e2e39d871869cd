/*
 * Maps a requested precision to the first entry of SUPPORTED_PRECISIONS not below it, or to 0 when
 * every entry is smaller.
 */
#include "expression/precision_policy.hpp"

namespace ostrel {

unsigned round_up_precision(unsigned precision) {
  for (const unsigned supported : SUPPORTED_PRECISIONS) {
    if (precision <= supported) {
      return supported;
    }
  }
  return 0;
}

}  // namespace ostrel
