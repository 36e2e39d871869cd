// The 22 evaluator types are instantiated in per-precision translation units;
// everywhere else they are only declared.
#pragma once

#include "evaluator/quelk.hpp"
#include "evaluator/quelk_complex.hpp"
#include "numbers/number_types.hpp"

namespace ostrel {

#define OSTREL_DECLARE_EVALUATORS(P)           \
  extern template class quelk<real_number<P>>; \
  extern template class quelk_complex<complex_number<P>>;
OSTREL_FOR_EACH_PRECISION(OSTREL_DECLARE_EVALUATORS)
#undef OSTREL_DECLARE_EVALUATORS

}  // namespace ostrel
